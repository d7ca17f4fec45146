/*
 * Turns laid-out text into textures and keeps them between frames, together with the measured
 * widths of strings. Get finds or rasterizes the entry for a key, while Width, LineSkip and
 * BlockHeight answer measuring questions from the same font. That font holds a single current
 * size, so each method sets it before measuring or drawing. Entries and widths are stamped with
 * the frame that last used them, and EndFrame drops the old ones by that stamp before moving to
 * the next frame.
 */
#include "engine/platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/platform/sdl/HashMix.h"
#include "engine/services/Log.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

namespace {

// Frames a texture may go undrawn before it is dropped.
constexpr std::uint64_t kKeepFrames = 120;
// Larger requests are measured and drawn at this size, so 600 and 700 both act as 512.
constexpr int kLargestPixelSize = 512;

SDL_Color ToSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Lays `src` over `dst` at (x, y), both 32-bit ARGB with straight alpha. SDL's own blit would darken the
// glyph edges on a transparent target, and neighbouring pieces of a line may overlap by a pixel.
void BlendOver(const SDL_Surface& src, SDL_Surface& dst, int x, int y) {
    // Starting at -y skips source rows above the target: with y = -3 the first row read is 3.
    // Columns are clipped the same way.
    for (int sy = std::max(0, -y); sy < src.h && y + sy < dst.h; ++sy) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) +
                                                         static_cast<std::ptrdiff_t>(sy) * src.pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) +
                                              static_cast<std::ptrdiff_t>(y + sy) * dst.pitch);
        for (int sx = std::max(0, -x); sx < src.w && x + sx < dst.w; ++sx) {
            const Uint32 s = in[sx];
            const Uint32 sa = s >> 24;
            if (sa == 0) continue;
            Uint32& d = out[x + sx];
            const Uint32 da = d >> 24;
            if (sa == 255 || da == 0) {
                d = s;
                continue;
            }
            // What shows of the old pixel through the new one. With sa = 128 over da = 128, keep
            // is 63 and the result's alpha 191; dividing by that sum keeps the colour straight
            // rather than premultiplied. The sum is at least 1 here and never passes 255.
            const Uint32 keep = da * (255 - sa) / 255;
            const Uint32 a = sa + keep;
            Uint32 pixel = a << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const Uint32 c = (((s >> shift) & 0xFF) * sa + ((d >> shift) & 0xFF) * keep) / a;
                pixel |= c << shift;
            }
            d = pixel;
        }
    }
}

}  // namespace

// The colour is hashed as its rounded bytes, so nearly equal colours may collide, which costs only
// time.
std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    HashMix(h, static_cast<std::size_t>(k.pixelSize));
    HashMix(h, static_cast<std::size_t>(k.width) << 20 ^ static_cast<std::size_t>(k.height));
    const SDL_Color c = ToSdl(k.color);
    HashMix(h, static_cast<std::size_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
    HashMix(h, static_cast<std::size_t>(k.alignment) << 1 | (k.wrap ? 1 : 0));
    return h;
}

TextCache::TextCache(const std::filesystem::path& fontFile) {
    font_.reset(TTF_OpenFont(fontFile.string().c_str(), 24));
    if (!font_) {
        problem_ = "cannot open the font " + fontFile.string() + ": " + TTF_GetError();
        Log::Write(problem_);
    }
}

// An entry that came out without a texture is kept as well, so blank or failed text is not
// rasterized again on each draw. The reference may dangle after EndFrame, which can erase the
// entry.
const TextCache::Entry& TextCache::Get(SDL_Renderer* renderer, const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Rasterize(renderer, key)).first;
    it->second.lastUsed = frame_;
    return it->second;
}

float TextCache::Width(std::string_view text, int pixelSize) const {
    if (!font_ || pixelSize <= 0) return 0;
    pixelSize = std::min(pixelSize, kLargestPixelSize);
    Widths& widths = widths_[pixelSize];
    if (const auto it = widths.find(text); it != widths.end()) {
        it->second.lastUsed = frame_;
        return it->second.width;
    }
    TTF_SetFontSize(font_.get(), pixelSize);
    std::string line(text);
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font_.get(), line.c_str(), &w, &h);
    // The limit counts widths of all sizes together, and reaching it empties the whole cache. That
    // destroys what `widths` refers to, so the insertion below looks the size up again.
    if (widthsKept_ >= kMostWidths) {
        widths_.clear();
        widthsKept_ = 0;
    }
    widths_[pixelSize].emplace(std::move(line), Measured{static_cast<float>(w), frame_});
    ++widthsKept_;
    return static_cast<float>(w);
}

int TextCache::LineSkip(int pixelSize) const {
    if (!font_ || pixelSize <= 0) return 0;
    TTF_SetFontSize(font_.get(), std::min(pixelSize, kLargestPixelSize));
    return TTF_FontLineSkip(font_.get());
}

// The last line takes the font's height instead of a skip: 3 lines with skip 20 and height 24 make
// 64.
int TextCache::BlockHeight(std::size_t lines, int pixelSize) const {
    if (!font_ || pixelSize <= 0 || lines == 0) return 0;
    TTF_SetFontSize(font_.get(), std::min(pixelSize, kLargestPixelSize));
    return static_cast<int>(lines - 1) * TTF_FontLineSkip(font_.get()) + TTF_FontHeight(font_.get());
}

// Belongs after the frame's drawing. Something last used in frame 10 survives the call in frame
// 130 and goes in frame 131. The frame number rises last, because the budget check tells drawn
// from undrawn by comparing stamps with it.
void TextCache::EndFrame() {
    const auto stale = [this](const auto& e) { return e.second.lastUsed + kKeepFrames < frame_; };
    std::erase_if(entries_, stale);
    DropUndrawnPastBudget();
    for (auto& [size, widths] : widths_)
        widthsKept_ -= std::erase_if(widths, stale);
    ++frame_;
}

// Textures used in this frame neither count nor go. The rest leave oldest first until they fit:
// with a budget of 100 and sizes 60, 50 and 30, dropping the 60 is enough.
void TextCache::DropUndrawnPastBudget() {
    std::vector<decltype(entries_)::iterator> undrawn;
    std::size_t bytes = 0;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUsed < frame_ && it->second.bytes > 0) {
            undrawn.push_back(it);
            bytes += it->second.bytes;
        }
    if (bytes <= undrawnBudget_) return;
    std::sort(undrawn.begin(), undrawn.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it = undrawn.begin(); it != undrawn.end() && bytes > undrawnBudget_; ++it) {
        bytes -= (*it)->second.bytes;
        entries_.erase(*it);
    }
}

TextCache::Entry TextCache::Rasterize(SDL_Renderer* renderer, const Key& key) {
    Entry entry;
    if (!font_ || key.pixelSize <= 0) return entry;
    ++rasterizations_;
    TTF_Font* font = font_.get();
    TTF_SetFontSize(font, std::min(key.pixelSize, kLargestPixelSize));
    std::string scratch;
    // SDL_ttf needs a terminated string, which a view does not promise, so each piece is copied
    // into one reused buffer.
    const auto measure = [&](std::string_view s) {
        scratch.assign(s);
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    const auto lines = TextLayout::Lay(TextMarkup::Parse(key.text, key.color), measure,
                                       static_cast<float>(key.width), key.wrap);
    if (lines.empty()) return entry;

    const int blockHeight = BlockHeight(lines.size(), key.pixelSize);
    const int lineSkip = TTF_FontLineSkip(font);
    float blockWidth = 0;
    for (const auto& line : lines)
        blockWidth = std::max(blockWidth, line.width);
    // Alignment counts row by row through a 3 by 3 grid: 5 is column 2, row 1, meaning right and
    // middle.
    const int column = static_cast<int>(key.alignment) % 3;
    const int row = static_cast<int>(key.alignment) / 3;
    // Spare is negative for a line wider than the rectangle: 140 in 100 starts at -20 when centred
    // and at -40 when right-aligned.
    auto lineLeft = [&](float lineWidth) {
        const float spare = static_cast<float>(key.width) - lineWidth;
        return column == 0 ? 0.0f : column == 1 ? spare / 2 : spare;
    };
    float left = lineLeft(lines.front().width);
    for (const auto& line : lines)
        left = std::min(left, lineLeft(line.width));
    if (blockWidth <= 0) return entry;
    const int top = row == 0 ? 0 : row == 1 ? (key.height - blockHeight) / 2 : key.height - blockHeight;
    // One pixel more: the last glyph's antialiased edge may reach past its advance.
    const int width = static_cast<int>(std::ceil(blockWidth)) + 1;
    const int blockLeft = static_cast<int>(std::lround(left));

    // Only what the rectangle shows is rasterized, so a text of any length costs at most its rectangle.
    const SDL_Rect block{blockLeft, top, width, blockHeight};
    const SDL_Rect rect{0, 0, key.width, key.height};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&block, &rect, &shown)) return entry;

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, shown.w, shown.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return entry;
    SDL_FillRect(surface.get(), nullptr, 0);
    const int fontHeight = TTF_FontHeight(font);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = top + static_cast<int>(i) * lineSkip;
        if (y + fontHeight <= shown.y || y >= shown.y + shown.h) continue;
        const float x0 = lineLeft(lines[i].width) - left;  // from the block's left
        // The visible left edge, measured from this line's own start. In a 100-wide rectangle with
        // a centred widest line of 140, blockLeft is -20; a line of 60 has x0 = 40, so from is -20
        // and it lands at pixel 20.
        const float from = static_cast<float>(shown.x - blockLeft) - x0;
        for (const auto& piece : lines[i].pieces) {
            const TextLayout::Piece part =
                TextLayout::Clip(piece, from, from + static_cast<float>(shown.w), measure);
            if (part.text.empty()) continue;
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, part.text.c_str(), ToSdl(part.color)));
            if (!glyphs) continue;
            // BlendOver reads raw 32-bit ARGB pixels, so the glyphs must be in that format first.
            SurfacePtr argb(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (argb)
                BlendOver(*argb, *surface, blockLeft + static_cast<int>(std::lround(x0 + part.x)) - shown.x,
                          y - shown.y);
        }
    }
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        // The surface's size stands for the texture's cost in the undrawn budget; without a
        // texture it stays 0 and the budget ignores the entry.
        entry.bytes = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(shown.h);
    }
    // Relative to the key's rectangle, whose corner is (0, 0), so whoever draws it must add the
    // rectangle's position.
    entry.placement = shown;
    return entry;
}

}  // namespace engine
