#pragma once
// The uniform random source behind loot and the trader's offers. Seed it to replay a run. Main thread only.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // The game's source, seeded from the device's entropy.
    static Random& Shared();

    Random();
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);

    // A whole number from lo up to but not including hi; lo when the range is empty or reversed.
    int Range(int lo, int hi);
    // A real from lo to hi, both ends included; lo when the range is reversed.
    float Range(float lo, float hi);

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
