#pragma once
// A text element. The text keeps the game's colour markup verbatim ("<color=green>...</color>", see
// TextMarkup) and "\n" line breaks; it is laid out in the object's rectangle.
//
// Fields are set through setters so the renderer can tell cheaply when the text must be laid out again:
// Revision() changes whenever text, font size, colour, alignment or wrapping changes (a setter given the
// value the label already has changes nothing). Revisions are unique across all labels, so a cache keyed
// by revision never mixes up two labels. The rectangle is the object's and is not covered: a renderer
// compares it itself.
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Label : public Component {
public:
    // Stored as its number in scene files: TopLeft 0 ... Center 4 ... BottomRight 8.
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Label();

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // A plate drawn behind the text so it reads over any picture: as tall as a line, as wide as the text
    // with a little room, placed by the alignment. Fully transparent (the default) draws none.
    Color Backing() const { return backing_; }
    void SetBacking(Color backing) { backing_ = backing; }

    std::uint64_t Revision() const { return revision_; }

    static void Describe(ClassDescription<Label>& d);

private:
    void Touch();

    std::string text_;
    float fontSize_ = 24;  // canvas units
    Color color_;
    Alignment alignment_ = Alignment::Center;
    bool wrap_ = true;
    bool visible_ = true;
    Color backing_{0, 0, 0, 0};
    std::uint64_t revision_ = 0;
};

}  // namespace engine
