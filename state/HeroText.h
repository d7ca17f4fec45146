#pragma once
// The hero's record as the screens write it: the name block and money. Shared by the trader screen and
// the status screens, so both read alike.
#include <string>

#include "state/PlayerData.h"

class HeroText {
public:
    // Digits grouped by thousands and "₽": a space between the groups for "RUS", a comma for any other
    // code (2 000 000₽, 2,000,000₽).
    static std::string GroupedRubles(int rubles, const std::string& language);
    // Three lines: the name with the level in brackets, the karma, the profession; for a code other than
    // "RUS" the English profession and the English word for a reputation the game gives.
    static std::string NameBlock(const PlayerData::Data& hero);
    // The carried weight over the limit, each in its short form (10.7/20).
    static std::string Weight(const PlayerData::Data& hero);
};
