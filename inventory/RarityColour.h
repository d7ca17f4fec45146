#pragma once
// The colour a slot's edge takes for its item's rarity (`quality`), from the game's palette: common (or
// empty, or anything unknown) keeps the frame's own colours, rare is the success green, legend the pale
// bone of the text, myth the warning red; each of a brightness of its own, so that the rarity reads
// without colour vision too. The detail windows name it in the player's language, in its colour.
#include <string>

#include "engine/core/Color.h"

class RarityColour {
public:
    static engine::Color Of(const std::string& quality);
    // "<color=#a3cc62>редкий</color>": the rarity's word in its colour, Russian or English.
    static std::string Word(const std::string& quality, bool russian);
};
