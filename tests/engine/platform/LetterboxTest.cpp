#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(LetterboxTest, FitsTheScreenIntoAnyWindowWithItsShapeKept) {
    struct Case {
        int width;
        int height;
        float scale;
        Vec2 offset;
    };
    const Case cases[] = {
        {1280, 720, 1, {0, 0}},
        {1920, 1080, 1.5f, {0, 0}},
        {2400, 1080, 1.5f, {240, 0}},                            // a long phone: bars left and right
        {1000, 1000, 1000 / 1280.0f, {0, (1000 - 562.5f) / 2}},  // a square: bars above and below
        {640, 720, 0.5f, {0, 180}},
    };
    for (const auto& c : cases) {
        const Letterbox box(c.width, c.height);
        EXPECT_FLOAT_EQ(box.Scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.Offset().x, c.offset.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.Offset().y, c.offset.y) << c.width << "x" << c.height;
        // The screen's far corner lands on the far edge of the area the bars leave.
        const Vec2 corner = box.ToPixels({1280, 720});
        EXPECT_FLOAT_EQ(corner.x, c.width - c.offset.x);
        EXPECT_FLOAT_EQ(corner.y, c.height - c.offset.y);
    }
}

TEST(LetterboxTest, PointerPixelsMapToScreenUnitsThroughTheBars) {
    const Letterbox box(2400, 1080);
    const Vec2 centre = box.ToScreen({1200, 540});
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
    const Vec2 leftEdge = box.ToScreen({240, 1080});
    EXPECT_FLOAT_EQ(leftEdge.x, 0);
    EXPECT_FLOAT_EQ(leftEdge.y, 720);
    // A touch on a bar lies outside the screen, so it hits nothing.
    EXPECT_LT(box.ToScreen({100, 500}).x, 0);
    EXPECT_GT(box.ToScreen({2300, 500}).x, 1280);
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
