#pragma once
// Random play for the main scene that keeps changing the bag: drags between slots, selling to the
// trader, waits. It follows which slots hold an item, so that every step it writes can be played.
#include <array>
#include <map>
#include <random>
#include <string>

class BagScript {
public:
    static constexpr int kSlots = 30;

    // The bag as the saved game holds it.
    explicit BagScript(const std::map<std::string, std::string>& store);
    // `actions` random actions as script lines.
    std::string Play(std::mt19937& rng, int actions);

private:
    static std::string Slot(int i) { return "Canvas/Inventory/Slot" + std::to_string(i + 1); }
    int Filled() const;
    int Pick(std::mt19937& rng, bool filled) const;

    std::array<bool, kSlots> filled_{};
};
