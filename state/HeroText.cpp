#include "state/HeroText.h"

#include <cstdint>

#include "items/ItemText.h"

namespace {
const char* const kRuble = "₽";
}  // namespace

std::string HeroText::GroupedRubles(int rubles, const std::string& language) {
    const char separator = PlayerData::Data::IsRussian(language) ? ' ' : ',';
    // Wide, so the smallest value has a magnitude too.
    const std::int64_t wide = rubles;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string text = wide < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text + kRuble;
}

std::string HeroText::NameBlock(const PlayerData::Data& hero) {
    return hero.player_name + " (" + std::to_string(hero.level) + ")\n" + hero.player_karma + "\n" +
           hero.player_proff;
}

std::string HeroText::Weight(const PlayerData::Data& hero) {
    return ItemText::Real(hero.weight) + "/" + ItemText::Real(hero.maxWeight);
}
