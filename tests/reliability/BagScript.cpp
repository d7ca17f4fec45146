#include "tests/reliability/BagScript.h"

#include <nlohmann/json.hpp>
#include <utility>

BagScript::BagScript(const std::map<std::string, std::string>& store, std::vector<std::string> places)
    : places_(std::move(places)) {
    for (int i = 0; i < kSlots; ++i) {
        const auto slot = store.find("Slot" + std::to_string(i + 1));
        if (slot == store.end()) continue;
        const auto doc = nlohmann::json::parse(slot->second, nullptr, false);
        kinds_[i] = doc.is_object() ? doc.value("types", "?") : "?";
    }
    const auto backpack = store.find("HeroBackpack");
    if (backpack != store.end()) {
        const auto doc = nlohmann::json::parse(backpack->second, nullptr, false);
        if (doc.is_object()) capacity_ = doc.value("slotsCount", 0);
    }
}

int BagScript::Filled() const {
    int n = 0;
    for (const auto& kind : kinds_)
        n += !kind.empty();
    return n;
}

int BagScript::Pick(std::mt19937& rng, bool filled) const {
    std::uniform_int_distribution<int> any(0, kSlots - 1);
    for (int tries = 0; tries < 200; ++tries) {
        const int i = any(rng);
        if (kinds_[i].empty() != filled) return i;
    }
    return any(rng);
}

int BagScript::FirstFree() const {
    for (int i = 0; i < std::min(capacity_, kSlots); ++i)
        if (kinds_[i].empty()) return i;
    return -1;
}

std::string BagScript::Play(std::mt19937& rng, int actions) {
    std::string s = "frames 2\n";
    bool trading = false;
    std::uniform_int_distribution<int> percent(0, 99);
    for (int n = 0; n < actions; ++n) {
        const int r = percent(rng);
        if (r < 6) {
            s += trading ? "tap Trader/Panel/LeaveButton\n" : "tap Canvas/Tabs/TraderTab\n";
            trading = !trading;
        } else if (r < 14 && trading && Filled() > 4) {
            // A stack or a dear item asks first, all of it chosen; the window goes with the sale, or
            // stays after a refusal.
            const int slot = Pick(rng, true);
            s += "tap " + Slot(slot) +
                 "\ntap TradeWindow/Panel/SellButton\ntapif ConfirmWindow/Panel/Answers/Yes\n"
                 "tapif TradeWindow/Panel/CloseButton\n";
            kinds_[slot].clear();
        } else if (r < 22 && trading && FirstFree() != -1) {
            const int offer = std::uniform_int_distribution<int>(1, 16)(rng);
            s += "tap Trader/Panel/Offers/Offer" + std::to_string(offer) +
                 "\ntap TradeWindow/Panel/BuyButton\ntap TradeWindow/Panel/CloseButton\n";
            // It may join a stack instead; then the free slot reads as filled until the next run.
            kinds_[FirstFree()] = "?";
        } else if (r < 34 && !trading) {
            // Armour and weapons put on from the bag; what was worn lands in the first free slot.
            const int slot = Pick(rng, true);
            const std::string kind = kinds_[slot];
            if (kind != "Head" && kind != "Body" && kind != "WeaponOne" && kind != "WeaponTwo") continue;
            kinds_[slot].clear();
            const int lands = FirstFree();
            if (lands == -1) {
                kinds_[slot] = kind;
                continue;
            }
            kinds_[lands] = kind;
            // The window goes with the item put on, or stays after a refusal.
            s += "tap " + Slot(slot) + "\ntap " + kind + "Window/Panel/Use\nframes 3\ntapif " + kind +
                 "Window/Panel/CloseButton\n";
        } else if (r < 36 && !trading && trip_.empty() && !places_.empty()) {
            // One trip a run, so that the saved game tells whether it landed. Its loot takes slots the
            // script no longer knows of: a later step may meet another kind and end the run.
            trip_ = places_[std::uniform_int_distribution<std::size_t>(0, places_.size() - 1)(rng)];
            s += "tap Canvas/Tabs/MapTab\nframes 2\ntap Canvas/Pages/MapPage/Places/" + trip_ +
                 "\nframes 2\ntap PlaceWindow/Panel/Go\nframes 2\ntap ReportWindow/Panel/CloseButton\n"
                 "tap Canvas/Tabs/EquipmentTab\n";
        } else if (r < 44) {
            s += "wait " + std::to_string(std::uniform_int_distribution<int>(1, 9)(rng) / 10.0) + "\n";
        } else {
            const int from = Pick(rng, percent(rng) < 85);
            int to = Pick(rng, percent(rng) < 50);
            if (to == from) to = (from + 1) % kSlots;
            s += "drag " + Slot(from) + " " + Slot(to) + "\n";
            if (!kinds_[from].empty()) std::swap(kinds_[from], kinds_[to]);
        }
    }
    return s + "quit\n";
}
