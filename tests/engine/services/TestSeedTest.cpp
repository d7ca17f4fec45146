// A test's random run replays from the seed it printed: the setting is read back exactly (the whole
// range of a device seed too), anything else is never taken for a seed, and every test starts with the
// game's shared random source at the program's seed.
#include "tests/engine/services/TestSeed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/Random.h"

namespace engine {
namespace {

TEST(TestSeedTest, TheSettingIsReadBackWholeAndNothingElseCountsAsASeed) {
    struct Case {
        const char* value;
        std::optional<unsigned> seed;  // nullopt: a new one is taken
    };
    const Case cases[] = {
        {"35", 35u},
        {"4294967295", 4294967295u},
        {"0", 0u},
        {"4294967296", std::nullopt},
        {"", std::nullopt},
        {"7x", std::nullopt},
        {"-3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.value + "\"");
        ASSERT_EQ(setenv("PUSTOSH_TEST_SEED_CASE", c.value, 1), 0);
        ::testing::internal::CaptureStdout();
        const unsigned seed = TestSeed::From("PUSTOSH_TEST_SEED_CASE", "case");
        const std::string said = ::testing::internal::GetCapturedStdout();
        if (c.seed) {
            EXPECT_EQ(seed, *c.seed);
        } else {
            EXPECT_NE(said.find("is not a seed"), std::string::npos) << said;
            EXPECT_NE(said.find("PUSTOSH_TEST_SEED_CASE=" + std::to_string(seed) + " replays it"),
                      std::string::npos)
                << said;
        }
    }
    unsetenv("PUSTOSH_TEST_SEED_CASE");
}

TEST(TestSeedTest, EveryTestStartsWithTheSharedSourceAtTheProgramsSeed) {
    Random expected(TestSeed::OfThisRun());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Random::Shared().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

}  // namespace
}  // namespace engine
