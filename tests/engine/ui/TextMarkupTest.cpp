/*
 * Checks how colour tags split a text into runs, and that tags which cannot be read stay in it as
 * plain letters.
 */
#include "engine/ui/TextMarkup.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
const Color kBase{0.5f, 0.5f, 0.5f, 1};
const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};
const Color kLime{0, 1, 0, 1};
}  // namespace

TEST(TextMarkupTest, SplitsTextIntoColouredRuns) {
    struct Case {
        const char* text;
        std::vector<TextMarkup::Run> runs;
    };
    // A closing tag returns to the colour outside it, so "c" is white again after lime. An
    // unclosed tag colours the rest, and a tag around nothing leaves no run. The last two hex
    // digits are alpha: 80 is 128 of 255.
    const Case cases[] = {
        {"plain\nline", {{"plain\nline", kBase}}},
        {"Урон: <color=red>15</color>%", {{"Урон: ", kBase}, {"15", kRed}, {"%", kBase}}},
        {"<color=white>a<color=lime>b</color>c</color>", {{"a", kWhite}, {"b", kLime}, {"c", kWhite}}},
        {"<color=#FF000080>x</color>", {{"x", {1, 0, 0, 128 / 255.0f}}}},
        {"<color=red>never closed", {{"never closed", kRed}}},
        {"stray </color> and <color=nocolour>x", {{"stray </color> and <color=nocolour>x", kBase}}},
        {"<color=red", {{"<color=red", kBase}}},
        {"<color=red></color>", {}},
    };
    for (const auto& c : cases) {
        const auto runs = TextMarkup::Parse(c.text, kBase);
        // Stops here on a mismatch, since the loop indexes both lists by one count.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text;
        }
    }
    EXPECT_EQ(TextMarkup::Plain("<color=green>Вес</color>: 5/60"), "Вес: 5/60");
    EXPECT_FALSE(TextMarkup::ParseColor("#12345G"));
}
