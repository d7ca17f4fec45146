#include "engine/ui/Letterbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

TEST(LetterboxTest, DisplaysFromFourThirdsToTwentyOneNinthsEitherWayAreFilledWithoutBars) {
    struct Case {
        int width;
        int height;
        Vec2 screen;
        float scale;
        Vec2 offset;
    };
    const Case cases[] = {
        {1280, 720, {1280, 720}, 1, {0, 0}},
        {1920, 1080, {1280, 720}, 1.5f, {0, 0}},
        {2400, 1080, {1600, 720}, 1.5f, {0, 0}},                     // 20:9 phone: wider screen, same height
        {2520, 1080, {1680, 720}, 1.5f, {0, 0}},                     // 21:9
        {1600, 1200, {1280, 960}, 1.25f, {0, 0}},                    // 4:3 tablet: taller screen, same width
        {1680, 1050, {1280, 800}, 1.3125f, {0, 0}},                  // 16:10
        {3200, 1080, {1680, 720}, 1.5f, {(3200 - 2520) / 2.0f, 0}},  // wider than 21:9: bars left and right
        {1000, 1000, {1280, 960}, 1000 / 1280.0f, {0, (1000 - 750) / 2.0f}},  // square: bars above and below
        {720, 1280, {720, 1280}, 1, {0, 0}},                                  // upright 16:9
        {1080, 2400, {720, 1600}, 1.5f, {0, 0}},                              // upright 20:9: taller
        {1200, 1600, {960, 1280}, 1.25f, {0, 0}},                             // upright 3:4: wider
        {1080, 3200, {720, 1680}, 1.5f, {0, (3200 - 2520) / 2.0f}},           // taller than 9:21: bars
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Letterbox box(c.width, c.height);
        EXPECT_FLOAT_EQ(box.ScreenSize().x, c.screen.x);
        EXPECT_FLOAT_EQ(box.ScreenSize().y, c.screen.y);
        EXPECT_FLOAT_EQ(box.Scale(), c.scale);
        EXPECT_NEAR(box.Offset().x, c.offset.x, 1e-3);
        EXPECT_NEAR(box.Offset().y, c.offset.y, 1e-3);
        // The screen's far corner lands on the far edge of the area the bars leave.
        const Vec2 corner = box.ToPixels(c.screen);
        EXPECT_NEAR(corner.x, c.width - c.offset.x, 1e-3);
        EXPECT_NEAR(corner.y, c.height - c.offset.y, 1e-3);
    }
}

// A phone: its screen in dp is too small for the reference screen at three quarters of a dp a unit, so
// the screen holds as many units as fit at that size, whatever the device's pixels, and no bars.
TEST(LetterboxTest, AUnitIsNeverSmallerThanThreeQuartersOfADp) {
    struct Case {
        int width;
        int height;
        float pixelsPerDp;
        Vec2 screen;
    };
    const Case cases[] = {
        {2379, 1071, 2.6f, {2379 / 1.95f, 1071 / 1.95f}},  // 915x412 dp
        {1071, 2379, 2.6f, {1071 / 1.95f, 2379 / 1.95f}},  // the same phone upright
        {740, 360, 1, {740 / 0.75f, 480}},                 // a small phone, its system saying nothing
        {360, 740, 1, {480, 740 / 0.75f}},
        {1280, 800, 1, {1280, 800}},   // a tablet is big enough: the reference screen fits as it is
        {2400, 1080, 0, {1600, 720}},  // no density reported: one pixel to a dp
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Letterbox box(c.width, c.height, c.pixelsPerDp);
        EXPECT_NEAR(box.ScreenSize().x, c.screen.x, 0.01);
        EXPECT_NEAR(box.ScreenSize().y, c.screen.y, 0.01);
        EXPECT_GE(box.Scale(), Letterbox::kDpPerUnit * std::max(c.pixelsPerDp, 1.0f) - 1e-4);
        EXPECT_NEAR(box.Offset().x, 0, 1e-3);
        EXPECT_NEAR(box.Offset().y, 0, 1e-3);
    }
}

TEST(LetterboxTest, PointerPixelsMapToScreenUnitsThroughTheBars) {
    const Letterbox box(3200, 1080);
    const Vec2 centre = box.ToScreen({1600, 540});
    EXPECT_FLOAT_EQ(centre.x, 840);
    EXPECT_FLOAT_EQ(centre.y, 360);
    const Vec2 leftEdge = box.ToScreen({340, 1080});
    EXPECT_FLOAT_EQ(leftEdge.x, 0);
    EXPECT_FLOAT_EQ(leftEdge.y, 720);
    // A touch on a bar lies outside the screen, so it hits nothing.
    EXPECT_LT(box.ToScreen({100, 500}).x, 0);
    EXPECT_GT(box.ToScreen({3100, 500}).x, 1680);
    const Vec2 back = box.ToScreen(box.ToPixels({123.5f, 456.25f}));
    EXPECT_FLOAT_EQ(back.x, 123.5f);
    EXPECT_FLOAT_EQ(back.y, 456.25f);
}

TEST(LetterboxTest, AWindowWithNoAreaDoesNotDivideByZero) {
    const Letterbox box(0, 0);
    EXPECT_GT(box.Scale(), 0);
    const Vec2 p = box.ToScreen({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
