#pragma once
// A small seeded generator: the same seed gives the same sounds on every machine and every build.
#include <cstdint>

namespace synth {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double Uniform();  // in [0, 1)
    double Signed();   // in [-1, 1)
    double Between(double low, double high) { return low + (high - low) * Uniform(); }

private:
    std::uint64_t state_;
};

}  // namespace synth
