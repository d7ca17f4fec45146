#pragma once
// Breaks a label's coloured runs into lines: at every "\n", and, when wrapping, between words so that no
// line is wider than the rectangle. A word wider than the whole line is broken between letters rather
// than cut off. Widths come from the caller (the font), so the layout is the same with any renderer.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

class TextLayout {
public:
    // Stretches of one colour; neighbours of the same colour are merged, so a line of plain text is one.
    struct Piece {
        std::string text;
        Color color;
        float x = 0;  // from the line's left end
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };
    using Measure = std::function<float(std::string_view)>;

    // `maxWidth` applies only when `wrap` is set. An empty text gives no lines; "a\n" gives two.
    static std::vector<Line> Lay(const std::vector<TextMarkup::Run>& runs, const Measure& measure,
                                 float maxWidth, bool wrap);

    // The part of `piece` that can show between `from` and `to` (from the line's left end): its letters
    // from one before the first that reaches `from` to one after the last that starts before `to`, so
    // that glyphs reaching past their advance keep their edges. Its `x` is where that part starts. A
    // piece inside the span comes back whole; one outside it, empty.
    static Piece Clip(const Piece& piece, float from, float to, const Measure& measure);
};

}  // namespace engine
