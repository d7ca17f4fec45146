#pragma once
// Label textures. A label's text is laid out and rasterized only when its text, size, rectangle, colour,
// alignment or wrapping changes; otherwise the texture made before is drawn again. Textures not drawn for
// a while are dropped, so windows that come and go do not pile up memory, and those not drawn in the last
// frame are kept within a budget of bytes, the least recently drawn going first: a window growing in
// makes a texture of every size it passes through, and the pages left a moment ago would otherwise stay
// for seconds beside the one shown. Text that does not fit its
// rectangle is cut at the rectangle's edges, and only the part shown is rasterized. Widths measured for the
// layout are kept the same way: every frame asks for the same ones, and shaping a text anew each time
// was most of what a frame that drew nothing cost.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/ui/Label.h"

namespace engine {

class TextCache {
public:
    struct Key {
        std::string text;  // with its markup
        int pixelSize = 0;
        int width = 0;  // the label's rectangle, in pixels
        int height = 0;
        Color color;
        Label::Alignment alignment = Label::Alignment::Center;
        bool wrap = false;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        TexturePtr texture;     // null when there is nothing to see (blanks only)
        SDL_Rect placement{};   // from the rectangle's top-left corner; inside the rectangle
        std::size_t bytes = 0;  // the texture's pixels
        std::uint64_t lastUsed = 0;
    };

    // Opens the font; a missing or broken font leaves Ok() false and labels undrawn.
    explicit TextCache(const std::filesystem::path& fontFile);

    bool Ok() const { return font_ != nullptr; }
    const std::string& Problem() const { return problem_; }

    // The texture for this label, rasterized now only if it is not cached.
    const Entry& Get(SDL_Renderer* renderer, const Key& key);
    // The font's own measures at a pixel size: a line's width and the distance between lines.
    float Width(std::string_view text, int pixelSize) const;
    // At most this many widths are kept; past it they are all measured afresh.
    static constexpr std::size_t kMostWidths = 4096;
    int LineSkip(int pixelSize) const;
    // How tall `lines` lines are drawn at a pixel size: a line skip apart, the last as tall as the font.
    int BlockHeight(std::size_t lines, int pixelSize) const;

    // What may stay of textures not drawn in the last frame; without it only age drops them.
    void SetUndrawnBudget(std::size_t bytes) { undrawnBudget_ = bytes; }
    // After a drawn frame: forgets what has not been drawn for a while, and what is over the budget.
    void EndFrame();

    // How many times text was rasterized since the cache was made.
    std::size_t Rasterizations() const { return rasterizations_; }
    std::size_t Size() const { return entries_.size(); }
    std::size_t WidthsKept() const { return widthsKept_; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    // Looked up by the text as it is asked for, without a copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Measured {
        float width = 0;
        std::uint64_t lastUsed = 0;
    };
    using Widths = std::unordered_map<std::string, Measured, TextHash, std::equal_to<>>;

    Entry Rasterize(SDL_Renderer* renderer, const Key& key);
    void DropUndrawnPastBudget();

    FontPtr font_;
    std::string problem_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    mutable std::unordered_map<int, Widths> widths_;  // by pixel size
    mutable std::size_t widthsKept_ = 0;
    std::uint64_t frame_ = 1;
    std::size_t rasterizations_ = 0;
    std::size_t undrawnBudget_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace engine
