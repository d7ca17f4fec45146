/*
 * Draws whole and real numbers from one generator, so a replay needs the same seed and the same
 * calls in the same order; an empty or reversed range returns lo without using up a draw.
 */
#include "engine/services/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
}

float Random::Range(float lo, float hi) {
    const double span = static_cast<double>(hi) - static_cast<double>(lo);
    // Negated so that a NaN bound is caught too, since comparing NaN gives false.
    if (!(span > 0.0) || !std::isfinite(span)) return lo;
    // 53 random bits over 2^53 - 1 steps: 0 and 1 are both reachable, so hi is too.
    const double unit = static_cast<double>(engine_() >> 11) / 9007199254740991.0;
    return std::clamp(static_cast<float>(lo + span * unit), lo, hi);
}

}  // namespace engine
