#include "engine/ui/Bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

using namespace engine;

TEST(BarTest, ValueStaysInsideTheRange) {
    struct Case {
        const char* what;
        float min, max, value;  // applied in this order
        float expectMin, expectMax, expectValue;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"inside", 0, 100, 40, 0, 100, 40},
        {"above the top", 0, 100, 140, 0, 100, 100},
        {"below the bottom", 10, 100, -5, 10, 100, 10},
        {"min past max drags max along", 200, 100, 150, 100, 100, 100},
        {"not a number is ignored", 0, 100, nan, 0, 100, 0},
    };
    for (const auto& c : cases) {
        Engine engine;
        Bar& bar = engine.GetScene().CreateObject("bar").AddComponent<Bar>();
        bar.SetMaxValue(1000);
        bar.SetMinValue(c.min);
        bar.SetMaxValue(c.max);
        bar.SetValue(c.value);
        EXPECT_EQ(bar.MinValue(), c.expectMin) << c.what;
        EXPECT_EQ(bar.MaxValue(), c.expectMax) << c.what;
        EXPECT_EQ(bar.Value(), c.expectValue) << c.what;
    }
}

TEST(BarTest, MovingAnEndOfTheRangeClampsTheValueAgain) {
    Engine engine;
    Bar& bar = engine.GetScene().CreateObject("health").AddComponent<Bar>();
    bar.SetMaxValue(100);
    bar.SetValue(80);
    EXPECT_FLOAT_EQ(bar.Fraction(), 0.8f);
    bar.SetMaxValue(50);
    EXPECT_EQ(bar.Value(), 50);
    bar.SetMinValue(60);
    EXPECT_EQ(bar.Value(), 60);
    EXPECT_EQ(bar.MaxValue(), 60);
    EXPECT_EQ(bar.Fraction(), 0) << "an empty range";
    bar.SetMaxValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(bar.MaxValue(), 60);
}

TEST(BarTest, SliderTellsListenersOnlyOfRealChanges) {
    Engine engine;
    Slider& slider = engine.GetScene().CreateObject("volume").AddComponent<Slider>();
    std::vector<float> heard;
    slider.AddListener([&](float v) { heard.push_back(v); });
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(7);  // clamped to 1
    slider.SetMaxValue(0.25f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1, 0.25f}));
}
