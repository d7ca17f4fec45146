#include "engine/ui/TextLayout.h"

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

TEST(TextLayoutTest, ClipKeepsTheLettersThatCanShowAndALetterMoreEachSide) {
    struct Case {
        float from;
        float to;
        const char* text;
        float x;
    };
    // A piece of ten letters, 10 wide each, starting 100 from the line's left end.
    const TextLayout::Piece piece{"абвгдежзий", kRed, 100, 100};
    const Case cases[] = {
        {0, 1000, "абвгдежзий", 100},  // inside: whole
        {0, 100, "", 100},             // ends where the piece starts: nothing
        {200, 300, "", 100},           // starts where it ends
        {135, 165, "вгдежз", 120},     // г to ж show, with в and з beside them
        {0, 125, "абвг", 100},
        {175, 1000, "жзий", 160},
    };
    for (const auto& c : cases) {
        const TextLayout::Piece part = TextLayout::Clip(piece, c.from, c.to, Measure);
        EXPECT_EQ(part.text, c.text) << c.from << " " << c.to;
        EXPECT_FLOAT_EQ(part.x, c.x) << c.from << " " << c.to;
        EXPECT_EQ(part.color, kRed);
        EXPECT_FLOAT_EQ(part.width, Measure(part.text));
    }
}
