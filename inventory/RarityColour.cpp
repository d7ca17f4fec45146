#include "inventory/RarityColour.h"

#include "engine/ui/TextMarkup.h"

namespace {
struct Rarity {
    const char* quality;
    const char* hex;  // also differs in brightness, so it reads without colour vision
    const char* rus;
    const char* eng;
};

// Common (or empty, or anything unknown) is the first.
constexpr Rarity kRarities[] = {
    {"common", "#7d786c", "обычный", "common"},
    {"rare", "#a3cc62", "редкий", "rare"},
    {"legend", "#efe9da", "легендарный", "legendary"},
    {"myth", "#e8714f", "мифический", "mythic"},
};

const Rarity& Find(const std::string& quality) {
    for (const Rarity& r : kRarities)
        if (quality == r.quality) return r;
    return kRarities[0];
}
}  // namespace

engine::Color RarityColour::Of(const std::string& quality) {
    const Rarity& r = Find(quality);
    if (&r == &kRarities[0]) return {};
    return *engine::TextMarkup::ParseColor(r.hex);
}

std::string RarityColour::Word(const std::string& quality, bool russian) {
    const Rarity& r = Find(quality);
    return std::string("<color=") + r.hex + ">" + (russian ? r.rus : r.eng) + "</color>";
}
