#pragma once
// Chance and random numbers for loot and the trader, all from the game's one random source.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class Matan : public engine::Component {
public:
    // True with `chance` percent: a draw from 0 to 99 below it. 0 or less never, 100 or more always.
    static bool Fortune(int chance);
    // A whole number from `min` up to but not including `max`; `min` when the range is empty.
    static int Rnd(int min, int max);
    // A real from `min` to `max`, both ends included; `min` when the range is reversed.
    static float Rnd(float min, float max);

    static void Describe(engine::ClassDescription<Matan>&) {}
};
