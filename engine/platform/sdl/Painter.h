#pragma once
// Draws a display list with an SDL renderer, scaled into the letterbox. Text and pictures are rasterized
// at the pixel size they take on this screen, so they stay sharp at any window size. Where the renderer
// scales on the processor (a software renderer), pictures it would scale are kept scaled
// (ScaledPictureCache).
#include <filesystem>
#include <span>
#include <vector>

#include "engine/platform/sdl/PictureCache.h"
#include "engine/platform/sdl/ScaledPictureCache.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Letterbox.h"

namespace engine {

class Painter {
public:
    Painter(SDL_Renderer* renderer, const std::filesystem::path& fontFile);
    // With `keepScaled` false, pictures are scaled afresh every time they are drawn, whatever the renderer.
    Painter(SDL_Renderer* renderer, const std::filesystem::path& fontFile, bool keepScaled);

    // Clears the target and draws every item; the caller presents.
    void Paint(const std::vector<DrawItem>& items, const Letterbox& box);

    const TextCache& Texts() const { return texts_; }
    const PictureCache& Pictures() const { return pictures_; }
    PictureCache& Pictures() { return pictures_; }
    const ScaledPictureCache& Scaled() const { return scaled_; }

private:
    void DrawPicture(const DrawItem& item, const SDL_Rect& rect);
    void DrawSlices(const DrawItem& item, const SDL_Rect& rect, float scale);
    void DrawText(const DrawItem& item, const SDL_Rect& rect, float scale);
    // Pieces of the item's picture at their places in `rect`, from the scaled cache where they are kept.
    void DrawPieces(const DrawItem& item, const SDL_Rect& rect, const ScaledPictureCache::Key& key,
                    std::span<const ScaledPictureCache::Piece> pieces);
    // A kept picture's opaque middle is copied, tinted already, and only its rim blended.
    void DrawOpaqueMiddle(const ScaledPictureCache::Scaled& kept, const SDL_Rect& rect, SDL_Color tint);

    SDL_Renderer* renderer_;
    bool keepScaled_;
    TextCache texts_;
    PictureCache pictures_;
    ScaledPictureCache scaled_;
    SDL_Rect clip_{};  // the game's screen, outside the bars
};

}  // namespace engine
