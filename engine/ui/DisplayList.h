#pragma once
// What the screen shows, as a flat list in drawing order (bottom first), in screen units. Built from the
// scene every frame; a frame whose list equals the last drawn one needs no drawing at all, which is what
// keeps a static screen cheap. Knows nothing of how it is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/core/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace engine {

class Engine;

struct DrawItem {
    enum class Kind { Picture, Fill, Text };
    Kind kind = Kind::Fill;
    Rect rect;  // screen units
    Color color;
    // Picture
    PictureRef picture;
    bool preserveAspect = false;
    // Nine slices: the corner size on screen (screen units) and in the picture (pixels); 0 for none.
    float border = 0;
    int borderPixels = 0;
    // Text: the label's text with its markup, the font size in screen units
    std::string text;
    float fontSize = 0;
    Label::Alignment alignment = Label::Alignment::Center;
    bool wrap = false;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

class DisplayList {
public:
    // Of every visible image, bar, slider and label, in the order the canvases stack.
    static std::vector<DrawItem> Build(const Engine& engine);
};

}  // namespace engine
