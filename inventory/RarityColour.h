#pragma once
// The colour a slot's edge takes for its item's rarity (`quality`), from the game's palette: common (or
// empty, or anything unknown) keeps the frame's own colours, rare is the success green, legend the switch
// amber, myth the warning red.
#include <string>

#include "engine/core/Color.h"

class RarityColour {
public:
    static engine::Color Of(const std::string& quality);
};
