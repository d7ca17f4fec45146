// The rarity as a player reads it: a word in the player's language, in a colour of a brightness of its
// own, so that the four also differ without colour vision.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/TextMarkup.h"
#include "inventory/RarityColour.h"

namespace {

double Luminance(const engine::Color& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

TEST(RarityColourTest, EachRarityIsAWordInThePlayersLanguageOfABrightnessOfItsOwn) {
    const struct {
        const char* quality;
        const char* rus;
        const char* eng;
    } cases[] = {{"common", "обычный", "common"},        {"rare", "редкий", "rare"},
                 {"legend", "легендарный", "legendary"}, {"myth", "мифический", "mythic"},
                 {"pistol", "обычный", "common"},        {"", "обычный", "common"}};
    std::vector<double> brightness;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        const std::string rus = RarityColour::Word(c.quality, true);
        EXPECT_EQ(engine::TextMarkup::Plain(rus), c.rus);
        EXPECT_EQ(engine::TextMarkup::Plain(RarityColour::Word(c.quality, false)), c.eng);
        const auto runs = engine::TextMarkup::Parse(rus, {});
        ASSERT_EQ(runs.size(), 1U);
        if (brightness.size() < 4) brightness.push_back(Luminance(runs[0].color));
    }
    // Contrast of at least 1.25:1 between any two, as light or dark as they are.
    for (std::size_t i = 0; i < brightness.size(); ++i)
        for (std::size_t j = i + 1; j < brightness.size(); ++j) {
            const double a = std::max(brightness[i], brightness[j]) + 0.05;
            const double b = std::min(brightness[i], brightness[j]) + 0.05;
            EXPECT_GE(a / b, 1.25) << cases[i].quality << " and " << cases[j].quality;
        }
}

}  // namespace
