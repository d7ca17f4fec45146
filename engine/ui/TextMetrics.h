#pragma once
// How wide a text is and how far apart its lines are, in canvas units at a font size, so that the UI can
// size things to their text. The front end installs the font's own measures; until then (headless runs
// without drawing) an estimate of the same font stands in.
#include <functional>
#include <string_view>

namespace engine {

class TextMetrics {
public:
    using Width = std::function<float(std::string_view text, float fontSize)>;
    using LineHeight = std::function<float(float fontSize)>;

    // How much wider than measured a text may be drawn: the font, drawn at a whole number of pixels, runs
    // a few per cent wider on some screens. What is laid out to fit (a window's column) leaves this room.
    static constexpr float kDrawnWider = 1.06f;
    // The same for a text's height: a line skip of whole pixels runs up to this much taller. What is laid
    // out to fit a text's lines leaves this room.
    static constexpr float kDrawnTaller = 1.06f;

    static float WidthOf(std::string_view text, float fontSize);
    static float LineHeightAt(float fontSize);

    // Empty functions put the estimate back.
    static void Install(Width width, LineHeight lineHeight);
};

}  // namespace engine
