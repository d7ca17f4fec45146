#pragma once
// The words of the short messages that confirm what was done to an item, for the windows' buttons and
// for the bag's own drags alike.
#include <string>

class ItemMain;

class ActionWords {
public:
    // An article as the short messages quote it: "«Противогаз»", with "×3" for more than one unit.
    static std::string Article(const ItemMain& item, int units = 1);
    // The Russian or the English text, by the player's language.
    static std::string Said(const std::string& rus, const std::string& eng);
};
