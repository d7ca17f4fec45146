/*
 * Turns coloured runs into tokens, gathers adjoining word tokens into whole words, and feeds
 * words, spaces and breaks to a LineBuilder that returns positioned lines. Clip works separately
 * on one finished piece, cutting it down to the letters near a given span. Widths come from the
 * caller's measure function, and valid UTF-8 text is cut only between characters.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// A stretch of text of one kind and colour. Two Word tokens stand side by side only where the
// colour changes inside a word.
struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind;
    std::string text;
    Color color;
};

std::vector<Token> Tokenize(const std::vector<TextMarkup::Run>& runs) {
    std::vector<Token> tokens;
    for (const auto& run : runs) {
        for (char c : run.text) {
            // Going byte by byte is sound for UTF-8, because the bytes of a longer sequence never
            // equal a space or a newline.
            const Token::Kind kind = c == '\n'  ? Token::Kind::Break
                                     : c == ' ' ? Token::Kind::Space
                                                : Token::Kind::Word;
            // Breaks are not merged, so two newlines in a row still give a blank line. Other text
            // joins even across runs: "ab" and "c" in one colour become "abc".
            if (kind != Token::Kind::Break && !tokens.empty() && tokens.back().kind == kind &&
                tokens.back().color == run.color) {
                tokens.back().text += c;
            } else {
                tokens.push_back(
                    {kind, kind == Token::Kind::Break ? std::string() : std::string(1, c), run.color});
            }
        }
    }
    return tokens;
}

// Bytes in the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Fills one line at a time from the left. It keeps a reference to the measure function and
// pointers to tokens, so both must stay in place until Finish.
class LineBuilder {
public:
    LineBuilder(const TextLayout::Measure& measure, float maxWidth, bool wrap)
        : measure_(measure), maxWidth_(maxWidth), wrap_(wrap) {}

    void Space(const Token& t) {
        spaces_.push_back(&t);
        open_ = true;
    }
    void Break() {
        EndLine();
        // The line after a break counts as started, so Finish keeps it even when nothing follows.
        open_ = true;
    }
    // One word, possibly in several colours.
    void Word(const std::vector<const Token*>& parts) {
        open_ = true;
        float w = 0;
        for (const Token* p : parts)
            w += measure_(p->text);
        float s = 0;
        for (const Token* p : spaces_)
            s += measure_(p->text);
        // With a maximum of 100, x_ at 60, a space of 5 and a word of 40, the total of 105 wraps;
        // a total of exactly 100 stays. A line without pieces is not ended here, which would leave
        // an empty line above the word.
        if (wrap_ && !line_.pieces.empty() && x_ + s + w > maxWidth_) {
            EndLine();
        } else {
            for (const Token* p : spaces_)
                Append(p->text, p->color);
            x_ += s;
        }
        spaces_.clear();
        // After a wrap the line is empty, so a word that is still too wide could not fit on any
        // line whole.
        if (wrap_ && line_.pieces.empty() && w > maxWidth_) {
            SplitLetters(parts);
            return;
        }
        for (const Token* p : parts)
            Append(p->text, p->color);
        x_ += w;
    }

    std::vector<TextLayout::Line> Finish() {
        // Spaces still waiting are dropped, so trailing ones add no width. Text of spaces alone
        // gives one line without pieces.
        if (open_) lines_.push_back(std::move(line_));
        for (auto& line : lines_) {
            float x = 0;
            for (auto& piece : line.pieces) {
                piece.x = x;
                // Merged pieces are measured whole, since a font may give joined text a different
                // width than the sum of its parts. These widths, not x_, set the final positions.
                piece.width = measure_(piece.text);
                x += piece.width;
            }
            line.width = x;
        }
        return std::move(lines_);
    }

private:
    void Append(const std::string& text, Color color) {
        if (!line_.pieces.empty() && line_.pieces.back().color == color)
            line_.pieces.back().text += text;
        else
            line_.pieces.push_back({text, color});
    }
    void EndLine() {
        lines_.push_back(std::exchange(line_, {}));
        x_ = 0;
        spaces_.clear();
    }
    void SplitLetters(const std::vector<const Token*>& parts) {
        for (const Token* p : parts) {
            for (std::size_t i = 0; i < p->text.size();) {
                const std::size_t n = SequenceLength(static_cast<unsigned char>(p->text[i]));
                // substr stops at the end of the text, so a sequence cut short there is taken as
                // it is.
                const std::string letter = p->text.substr(i, n);
                const float w = measure_(letter);
                // With a maximum of 25 and letters 10 wide, "abcde" becomes "ab", "cd" and "e". A
                // letter wider than the maximum still goes on an empty line, so the loop always
                // advances.
                if (!line_.pieces.empty() && x_ + w > maxWidth_) EndLine();
                Append(letter, p->color);
                x_ += w;
                i += n;
            }
        }
    }

    const TextLayout::Measure& measure_;
    float maxWidth_;
    bool wrap_;
    std::vector<TextLayout::Line> lines_;
    TextLayout::Line line_;
    float x_ = 0;
    std::vector<const Token*> spaces_;  // waiting for the next word: dropped where a line wraps
    bool open_ = false;                 // some text (or a break) started the current line
};

// Where each letter of `text` starts, and its end.
std::vector<std::size_t> LetterBounds(const std::string& text) {
    // Holds one entry more than there are letters: a one-byte letter followed by a two-byte one
    // gives 0, 1 and 3.
    std::vector<std::size_t> bounds;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(static_cast<unsigned char>(text[i])))
        bounds.push_back(i);
    bounds.push_back(text.size());
    return bounds;
}

}  // namespace

TextLayout::Piece TextLayout::Clip(const Piece& piece, float from, float to, const Measure& measure) {
    if (piece.x >= from && piece.x + piece.width <= to) return piece;
    // The result when nothing shows: no text and no width. A piece that only touches an edge of
    // the span counts as outside.
    Piece part{{}, piece.color, piece.x, 0};
    if (piece.x + piece.width <= from || piece.x >= to) return part;
    // Widths of ever longer beginnings grow with their length: search them rather than measure each letter.
    const std::vector<std::size_t> bounds = LetterBounds(piece.text);
    const auto reach = [&](std::size_t bound) {
        return piece.x + measure(std::string_view(piece.text).substr(0, bound));
    };
    // Index of the first bound beyond `edge`, or bounds.size() if there is none; a bound exactly
    // on the edge is not past it. The binary search needs prefix widths that never shrink as the
    // text grows.
    const auto firstPast = [&](float edge) {
        return static_cast<std::size_t>(
            std::partition_point(bounds.begin(), bounds.end(),
                                 [&](std::size_t b) { return reach(b) <= edge; }) -
            bounds.begin());
    };
    // Letters [begin, end) of the piece: the one holding `from` less one, up to the one holding `to` plus
    // one.
    const std::size_t last = bounds.size() - 1;
    // Ten letters 10 wide from x = 0, shown from 35 to 62: the first bounds past the edges are 4
    // and 7, so begin is 2 and end is 8. The part starts at x = 20 and is 60 wide.
    const std::size_t firstShown = firstPast(from);
    // The indexes are unsigned, so subtracting 2 from a smaller number would wrap round to a huge
    // one.
    const std::size_t begin = firstShown >= 2 ? firstShown - 2 : 0;
    const std::size_t end = std::min(last, firstPast(to) + 1);
    if (begin >= end) return part;
    part.text = piece.text.substr(bounds[begin], bounds[end] - bounds[begin]);
    part.x = reach(bounds[begin]);
    part.width = measure(part.text);
    return part;
}

std::vector<TextLayout::Line> TextLayout::Lay(const std::vector<TextMarkup::Run>& runs,
                                              const Measure& measure, float maxWidth, bool wrap) {
    const std::vector<Token> tokens = Tokenize(runs);
    LineBuilder builder(measure, maxWidth, wrap);
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].kind == Token::Kind::Break) {
            builder.Break();
            ++i;
        } else if (tokens[i].kind == Token::Kind::Space) {
            builder.Space(tokens[i]);
            ++i;
        } else {
            std::vector<const Token*> parts;
            // Words in several colours are passed as one, so a line does not wrap at a colour
            // change inside a word that fits on a line.
            for (; i < tokens.size() && tokens[i].kind == Token::Kind::Word; ++i)
                parts.push_back(&tokens[i]);
            builder.Word(parts);
        }
    }
    return builder.Finish();
}

}  // namespace engine
