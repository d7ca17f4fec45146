// Every test starts with the game's shared random source (the trader's offers, loot, the expedition
// map) at the test program's seed, so that no test draws from the device's entropy.
#include <gtest/gtest.h>

#include "engine/services/Random.h"
#include "tests/engine/services/TestSeed.h"

namespace {

class SeedEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Random::Shared().Seed(engine::TestSeed::OfThisRun());
    }
};

// Appended before the tests run; the list ctest reads starts no test, so it says no seed.
const bool appended = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedEveryTest);
    return true;
}();

}  // namespace
