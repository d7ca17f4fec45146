/*
 * Measures text through two shared functions set by Install, and estimates from the font size
 * while the one needed is empty.
 */
#include "engine/ui/TextMetrics.h"

#include <utility>

namespace engine {

namespace {
TextMetrics::Width& InstalledWidth() {
    static TextMetrics::Width width;
    return width;
}
TextMetrics::LineHeight& InstalledLineHeight() {
    static TextMetrics::LineHeight lineHeight;
    return lineHeight;
}
// DejaVu Sans: letters average a little over half the size across, lines stand 1.17 sizes apart.
constexpr float kAverageAdvance = 0.6f;
constexpr float kLineSpacing = 1.17f;
}  // namespace

float TextMetrics::WidthOf(std::string_view text, float fontSize) {
    if (InstalledWidth()) return InstalledWidth()(text, fontSize);
    float letters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: a text of two
    // Cyrillic letters has four bytes but counts 2, so at size 20 it is 2 * 20 * 0.6 = 24 wide.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    return letters * fontSize * kAverageAdvance;
}

float TextMetrics::LineHeightAt(float fontSize) {
    return InstalledLineHeight() ? InstalledLineHeight()(fontSize) : fontSize * kLineSpacing;
}

void TextMetrics::Install(Width width, LineHeight lineHeight) {
    InstalledWidth() = std::move(width);
    InstalledLineHeight() = std::move(lineHeight);
}

}  // namespace engine
