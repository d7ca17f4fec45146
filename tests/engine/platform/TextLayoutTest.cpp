#include "engine/platform/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
const Color kBase{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

// Every letter (not byte) is 10 wide, so widths are easy to reckon.
float Measure(std::string_view s) {
    float w = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) w += 10;
    return w;
}

std::vector<std::string> LineTexts(const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& p : line.pieces)
            text += p.text;
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> Lay(const std::string& text, float width, bool wrap = true) {
    return LineTexts(TextLayout::Lay(TextMarkup::Parse(text, kBase), Measure, width, wrap));
}
}  // namespace

TEST(TextLayoutTest, BreaksLinesAtLineBreaksAndBetweenWords) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        float width;
        bool wrap;
        Lines lines;
    };
    const Case cases[] = {
        {"", 100, true, {}},
        {"один", 100, true, {"один"}},
        {"a\nb", 100, true, {"a", "b"}},
        {"a\n", 100, true, {"a", ""}},
        {"a\n\nb", 100, true, {"a", "", "b"}},
        {"ab cd ef", 50, true, {"ab cd", "ef"}},  // 50 wide holds "ab cd" exactly
        {"ab   cd", 30, true, {"ab", "cd"}},      // blanks where a line wraps are dropped
        {"ab cd ef", 50, false, {"ab cd ef"}},
        {"  ab", 100, true, {"  ab"}},               // leading blanks stay
        {"абвгдеж", 30, true, {"абв", "где", "ж"}},  // a word wider than the line breaks between letters
        {"x абвгд", 30, true, {"x", "абв", "гд"}},
        {"Вес: <color=red>5</color>/60 кг", 90, true, {"Вес: 5/60", "кг"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lay(c.text, c.width, c.wrap), c.lines) << c.text;
}

TEST(TextLayoutTest, KeepsColoursInPiecesPlacedAlongTheLine) {
    const auto lines =
        TextLayout::Lay(TextMarkup::Parse("Урон: <color=red>15</color>%", kBase), Measure, 1000, true);
    ASSERT_EQ(lines.size(), 1u);
    const auto& pieces = lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "Урон: ");
    EXPECT_EQ(pieces[1].text, "15");
    EXPECT_EQ(pieces[1].color, kRed);
    EXPECT_EQ(pieces[2].color, kBase);
    EXPECT_FLOAT_EQ(pieces[1].x, 60);
    EXPECT_FLOAT_EQ(pieces[2].x, 80);
    EXPECT_FLOAT_EQ(lines[0].width, 90);
}

TEST(TextLayoutTest, AColouredWordIsNotSplitFromItsNeighbourWhenWrapping) {
    // "15%" is one word although it has two colours: it moves to the next line whole.
    EXPECT_EQ(Lay("урон <color=red>15</color>%", 60), (std::vector<std::string>{"урон", "15%"}));
}
