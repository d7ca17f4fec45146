/*
 * Builds display strings from plain numbers and the hero's record without changing either, with
 * the language deciding separators and wording.
 */
#include "state/HeroText.h"

#include <cstdint>

#include "items/ItemText.h"

namespace {
const char* const kRuble = "₽";

// The reputations the game gives, in English; another text is shown as it is.
std::string KarmaIn(const std::string& karma, bool russian) {
    if (!russian && karma == "неизвестен") return "unknown";
    return karma;
}
}  // namespace

std::string HeroText::GroupedRubles(int rubles, const std::string& language) {
    const char separator = PlayerData::Data::IsRussian(language) ? ' ' : ',';
    // Wide, so the smallest value has a magnitude too.
    const std::int64_t wide = rubles;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string text = wide < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits left are a multiple of three, but never
        // before the first. 1234567 has seven digits, so it falls at i = 1 (six left) and i = 4
        // (three left): 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text + kRuble;
}

std::string HeroText::NameBlock(const PlayerData::Data& hero) {
    const bool russian = hero.IsRussian();
    // An empty player_proff_e falls back to player_proff in any language.
    const std::string& profession =
        russian || hero.player_proff_e.empty() ? hero.player_proff : hero.player_proff_e;
    return hero.player_name + " (" + std::to_string(hero.level) + ")\n" +
           KarmaIn(hero.player_karma, russian) + "\n" + profession;
}

std::string HeroText::Weight(const PlayerData::Data& hero) {
    return ItemText::Real(hero.weight) + "/" + ItemText::Real(hero.maxWeight);
}
