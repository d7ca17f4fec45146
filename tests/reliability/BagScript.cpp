#include "tests/reliability/BagScript.h"

BagScript::BagScript(const std::map<std::string, std::string>& store) {
    for (int i = 0; i < kSlots; ++i)
        filled_[i] = store.count("Slot" + std::to_string(i + 1)) > 0;
}

int BagScript::Filled() const {
    int n = 0;
    for (bool f : filled_)
        n += f;
    return n;
}

int BagScript::Pick(std::mt19937& rng, bool filled) const {
    std::uniform_int_distribution<int> any(0, kSlots - 1);
    for (int tries = 0; tries < 200; ++tries) {
        const int i = any(rng);
        if (filled_[i] == filled) return i;
    }
    return any(rng);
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
        } else if (r < 14 && trading && Filled() > 3) {
            // The window stays after the sale; its button pressed again closes it.
            const int slot = Pick(rng, true);
            s += "tap " + Slot(slot) +
                 "\ntap TradeWindow/Panel/SellButton\ntap TradeWindow/Panel/SellButton\n";
            filled_[slot] = false;
        } else if (r < 28) {
            s += "wait " + std::to_string(std::uniform_int_distribution<int>(1, 9)(rng) / 10.0) + "\n";
        } else {
            const int from = Pick(rng, percent(rng) < 85);
            int to = Pick(rng, percent(rng) < 50);
            if (to == from) to = (from + 1) % kSlots;
            s += "drag " + Slot(from) + " " + Slot(to) + "\n";
            if (filled_[from] && !filled_[to]) std::swap(filled_[from], filled_[to]);
        }
    }
    return s + "quit\n";
}
