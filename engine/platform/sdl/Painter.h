#pragma once
// Draws a display list with an SDL renderer, scaled into the letterbox. Text and pictures are rasterized
// at the pixel size they take on this screen, so they stay sharp at any window size.
#include <filesystem>
#include <vector>

#include "engine/platform/DisplayList.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/sdl/PictureCache.h"
#include "engine/platform/sdl/TextCache.h"

namespace engine {

class Painter {
public:
    Painter(SDL_Renderer* renderer, const std::filesystem::path& fontFile);

    // Clears the target and draws every item; the caller presents.
    void Paint(const std::vector<DrawItem>& items, const Letterbox& box);

    const TextCache& Texts() const { return texts_; }
    const PictureCache& Pictures() const { return pictures_; }

private:
    void DrawPicture(const DrawItem& item, const SDL_Rect& rect);
    void DrawSlices(const DrawItem& item, const SDL_Rect& rect, float scale);
    void DrawText(const DrawItem& item, const SDL_Rect& rect, float scale);

    SDL_Renderer* renderer_;
    TextCache texts_;
    PictureCache pictures_;
};

}  // namespace engine
