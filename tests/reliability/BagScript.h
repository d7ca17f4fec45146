#pragma once
// Random play for the main scene that keeps changing the bag: drags between slots, putting on armour and
// weapons, buying from the trader and selling to him, at most one expedition, waits. It follows which kind
// each slot holds, so that nearly every step it writes can be played; a step that cannot ends the run with
// the player's quit.
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

class BagScript {
public:
    static constexpr int kSlots = 30;

    // The bag as the saved game holds it; the ids of the places an expedition may go to.
    BagScript(const std::map<std::string, std::string>& store, std::vector<std::string> places);
    // `actions` random actions as script lines.
    std::string Play(std::mt19937& rng, int actions);
    // The place the script's expedition goes to, or empty.
    const std::string& Trip() const { return trip_; }

private:
    static std::string Slot(int i) { return "Canvas/Inventory/Slot" + std::to_string(i + 1); }
    int Filled() const;
    int Pick(std::mt19937& rng, bool filled) const;
    // The first free slot the worn backpack opens, or -1.
    int FirstFree() const;

    std::array<std::string, kSlots> kinds_{};  // empty for a free slot
    int capacity_ = 0;
    std::vector<std::string> places_;
    std::string trip_;
};
