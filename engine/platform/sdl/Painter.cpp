#include "engine/platform/sdl/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// The bars beside a display of an odd shape, and the screen where nothing covers it.
constexpr SDL_Color kBars{0, 0, 0, 255};
constexpr SDL_Color kBackground{18, 18, 16, 255};
constexpr std::size_t kScaledScreens = 3;
constexpr std::size_t kScaledBytesPerPixel = 4;
// Texts not drawn in the last frame: a quarter of the screen's pixels, about a page's labels.
constexpr std::size_t kTextBytesPerPixel = 4;
constexpr std::size_t kUndrawnTextScreenParts = 4;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Whole pixels, so that textures made at this size land on the pixel grid.
SDL_Rect ToPixels(const Rect& r, const Letterbox& box) {
    const Vec2 a = box.ToPixels({r.left, r.top});
    const Vec2 b = box.ToPixels({r.Right(), r.Bottom()});
    const int x = static_cast<int>(std::lround(a.x));
    const int y = static_cast<int>(std::lround(a.y));
    return {x, y, static_cast<int>(std::lround(b.x)) - x, static_cast<int>(std::lround(b.y)) - y};
}

// A graphics card scales for nothing; a software renderer pays for every scaled pixel on every frame.
bool ScalesOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::filesystem::path& fontFile)
    : Painter(renderer, fontFile, ScalesOnTheProcessor(renderer)) {}

Painter::Painter(SDL_Renderer* renderer, const std::filesystem::path& fontFile, bool keepScaled)
    : renderer_(renderer), keepScaled_(keepScaled), texts_(fontFile) {}

void Painter::Paint(const std::vector<DrawItem>& items, const Letterbox& box) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect screen = ToPixels({0, 0, box.ScreenSize().x, box.ScreenSize().y}, box);
    const bool bars = screen.w < box.PixelWidth() || screen.h < box.PixelHeight();
    const SDL_Color clear = bars ? kBars : kBackground;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    // Opaque fills are copied, not blended: blending is what costs on a software renderer.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderFillRect(renderer_, &screen);
    }
    // Nothing the game draws spills onto the bars.
    SDL_RenderSetClipRect(renderer_, &screen);
    clip_ = screen;
    // Room for a few screens' worth of scaled pictures.
    scaled_.SetBudget(keepScaled_ ? static_cast<std::size_t>(box.PixelWidth()) *
                                        static_cast<std::size_t>(box.PixelHeight()) * kScaledBytesPerPixel *
                                        kScaledScreens
                                  : 0);
    texts_.SetUndrawnBudget(static_cast<std::size_t>(box.PixelWidth()) *
                            static_cast<std::size_t>(box.PixelHeight()) * kTextBytesPerPixel /
                            kUndrawnTextScreenParts);
    for (const auto& item : items) {
        const SDL_Rect rect = ToPixels(item.rect, box);
        switch (item.kind) {
            case DrawItem::Kind::Fill: {
                const Uint8 alpha = Channel(item.color.a);
                SDL_SetRenderDrawBlendMode(renderer_,
                                           alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, Channel(item.color.r), Channel(item.color.g),
                                       Channel(item.color.b), alpha);
                SDL_RenderFillRect(renderer_, &rect);
                break;
            }
            case DrawItem::Kind::Picture:
                if (item.border > 0)
                    DrawSlices(item, rect, box.Scale());
                else
                    DrawPicture(item, rect);
                break;
            case DrawItem::Kind::Text:
                DrawText(item, rect, box.Scale());
                break;
        }
    }
    texts_.EndFrame();
    pictures_.EndFrame();
    scaled_.EndFrame();
}

void Painter::DrawPicture(const DrawItem& item, const SDL_Rect& rect) {
    const auto& file = item.picture->file;
    SDL_Rect target = rect;
    if (item.preserveAspect) {
        const float aspect = pictures_.Aspect(renderer_, file);
        const float rectAspect = static_cast<float>(rect.w) / static_cast<float>(std::max(rect.h, 1));
        if (rectAspect > aspect) {
            target.w = static_cast<int>(std::lround(static_cast<float>(rect.h) * aspect));
            target.x += (rect.w - target.w) / 2;
        } else {
            target.h = static_cast<int>(std::lround(static_cast<float>(rect.w) / aspect));
            target.y += (rect.h - target.h) / 2;
        }
    }
    const SDL_Point size = pictures_.Size(renderer_, file, target.w, target.h);
    if (size.x <= 0 || size.y <= 0) return;
    const ScaledPictureCache::Key key{file.string(), size.x, size.y, target.w, target.h, 0, 0};
    const ScaledPictureCache::Piece whole{{0, 0, size.x, size.y}, {0, 0, target.w, target.h}};
    DrawPieces(item, target, key, {&whole, 1});
}

void Painter::DrawSlices(const DrawItem& item, const SDL_Rect& rect, float scale) {
    // A frame is a PNG drawn from its own pixels; the size asked for does not matter.
    const SDL_Point size = pictures_.Size(renderer_, item.picture->file, rect.w, rect.h);
    const int tw = size.x;
    const int th = size.y;
    const int source = std::min({item.borderPixels, tw / 2, th / 2});
    const int drawn = std::min({static_cast<int>(std::lround(item.border * scale)), rect.w / 2, rect.h / 2});
    if (source <= 0 || drawn <= 0) return;
    const ScaledPictureCache::Key key{item.picture->file.string(), tw, th, rect.w, rect.h, source, drawn};
    // Column and row edges of the three by three slices, in the picture and in the drawn rectangle.
    const int sx[4] = {0, source, tw - source, tw};
    const int sy[4] = {0, source, th - source, th};
    const int dx[4] = {0, drawn, rect.w - drawn, rect.w};
    const int dy[4] = {0, drawn, rect.h - drawn, rect.h};
    std::array<ScaledPictureCache::Piece, 9> pieces{};
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_Rect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) pieces[count++] = {from, to};
        }
    }
    DrawPieces(item, rect, key, {pieces.data(), count});
}

void Painter::DrawPieces(const DrawItem& item, const SDL_Rect& rect, const ScaledPictureCache::Key& key,
                         std::span<const ScaledPictureCache::Piece> pieces) {
    const auto& file = item.picture->file;
    // A source bigger than its drawn copy costs more memory than it is worth between new sizes.
    const bool big = static_cast<long long>(key.sourceWidth) * key.sourceHeight >
                     static_cast<long long>(key.width) * key.height;
    const auto source = [&] {
        // Loading one, what is no longer drawn makes room.
        if (big && !pictures_.Has(file, rect.w, rect.h)) scaled_.Shed();
        return pictures_.Get(renderer_, file, rect.w, rect.h);
    };
    const bool scaled = std::any_of(pieces.begin(), pieces.end(),
                                    [](const auto& p) { return p.from.w != p.to.w || p.from.h != p.to.h; });
    // Only what lies wholly on the screen is kept: a picture cut at its edge may be far larger than the
    // screen (the map zoomed in), and a cut one is scaled from a rounded part of the source.
    SDL_Rect inside{};
    const bool whole = SDL_IntersectRect(&rect, &clip_, &inside) && SDL_RectEquals(&inside, &rect);
    const SDL_Color tint{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                         Channel(item.color.a)};
    const ScaledPictureCache::Scaled kept =
        scaled && whole ? scaled_.Get(renderer_, source, key, pieces, tint) : ScaledPictureCache::Scaled{};
    if (big && (kept.copied || kept.blended)) pictures_.Spare(file);
    if (kept.copied) {
        DrawOpaqueMiddle(kept, rect, tint);
        return;
    }
    if (kept.blended) {
        SDL_SetTextureColorMod(kept.blended, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(kept.blended, tint.a);
        SDL_RenderCopy(renderer_, kept.blended, nullptr, &rect);
        return;
    }
    SDL_Texture* texture = source();
    if (!texture) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    for (const auto& piece : pieces) {
        const SDL_Rect to{rect.x + piece.to.x, rect.y + piece.to.y, piece.to.w, piece.to.h};
        SDL_RenderCopy(renderer_, texture, &piece.from, &to);
    }
}

void Painter::DrawOpaqueMiddle(const ScaledPictureCache::Scaled& kept, const SDL_Rect& rect, SDL_Color tint) {
    const SDL_Rect& o = kept.opaque;
    const SDL_Rect middle{rect.x + o.x, rect.y + o.y, o.w, o.h};
    SDL_RenderCopy(renderer_, kept.copied, nullptr, &middle);
    for (int i = 0; i < 4; ++i) {
        if (!kept.rim[i]) continue;
        const SDL_Rect& at = kept.rimAt[i];
        const SDL_Rect to{rect.x + at.x, rect.y + at.y, at.w, at.h};
        SDL_SetTextureColorMod(kept.rim[i], tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(kept.rim[i], 255);
        SDL_RenderCopy(renderer_, kept.rim[i], nullptr, &to);
    }
}

void Painter::DrawText(const DrawItem& item, const SDL_Rect& rect, float scale) {
    const TextCache::Key key{item.text,  static_cast<int>(std::lround(item.fontSize * scale)),
                             rect.w,     rect.h,
                             item.color, item.alignment,
                             item.wrap};
    const TextCache::Entry& entry = texts_.Get(renderer_, key);
    if (!entry.texture) return;
    SDL_Rect target = entry.placement;
    target.x += rect.x;
    target.y += rect.y;
    SDL_RenderCopy(renderer_, entry.texture.get(), nullptr, &target);
}

}  // namespace engine
