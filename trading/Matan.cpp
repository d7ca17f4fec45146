/*
 * Draws chances and numbers from one shared random source; a chance of 30 wins on draws 0 to 29.
 */
#include "trading/Matan.h"

#include "engine/core/ClassRegistry.h"
#include "engine/services/Random.h"

namespace {
const engine::ClassRegistrar<Matan> registrar("Matan");
}

bool Matan::Fortune(int chance) {
    return Rnd(0, 100) < chance;
}

int Matan::Rnd(int min, int max) {
    return engine::Random::Shared().Range(min, max);
}

float Matan::Rnd(float min, float max) {
    return engine::Random::Shared().Range(min, max);
}
