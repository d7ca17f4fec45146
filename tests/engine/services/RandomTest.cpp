#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, WholeNumberRangeExcludesTheUpperEnd) {
    struct Case {
        int lo, hi;
        std::set<int> possible;
    };
    const Case cases[] = {
        {5, 5, {5}},  // empty
        {7, 3, {7}},  // reversed
        {0, 1, {0}},  // one value
        {-3, 3, {-3, -2, -1, 0, 1, 2}},
    };
    Random random(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(random.Range(c.lo, c.hi));
        EXPECT_EQ(seen, c.possible) << c.lo << ".." << c.hi;
    }
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, RealRangeIncludesBothEnds) {
    Random random(2);
    EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
    EXPECT_EQ(random.Range(2.0f, -1.0f), 2.0f);
    // Between two neighbouring floats every draw is one of the ends, and both must come up.
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(random.Range(lo, hi));
    EXPECT_EQ(seen, (std::set<float>{lo, hi}));
    for (int i = 0; i < 10000; ++i) {
        const float x = random.Range(-100.0f, 100.0f);
        ASSERT_GE(x, -100.0f);
        ASSERT_LE(x, 100.0f);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    const auto draws = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.Range(0, 1000)));
            out.push_back(r.Range(0.0f, 1.0f));
        }
        return out;
    };
    Random a(42);
    const auto first = draws(a);
    a.Seed(42);
    EXPECT_EQ(draws(a), first);
    Random b(43);
    EXPECT_NE(draws(b), first);
}

// Pearson's statistic over ten equal bins; for 9 degrees of freedom 27.9 is already a 1 in 1000 result.
double ChiSquare(const std::array<int, 10>& counts, int draws) {
    const double expected = draws / 10.0;
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

TEST(RandomTest, DrawsAreUniform) {
    Random random(12345);
    constexpr int kDraws = 100000;
    std::array<int, 10> whole{}, real{};
    for (int i = 0; i < kDraws; ++i) {
        ++whole[static_cast<std::size_t>(random.Range(0, 10))];
        const float x = random.Range(0.0f, 1.0f);
        ++real[std::min<std::size_t>(9, static_cast<std::size_t>(x * 10))];
    }
    EXPECT_LT(ChiSquare(whole, kDraws), 40.0);
    EXPECT_LT(ChiSquare(real, kDraws), 40.0);
}

}  // namespace
}  // namespace engine
