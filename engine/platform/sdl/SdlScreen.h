#pragma once
// Where the front end draws: a resizable window with a vsynced renderer, or, without any display, a
// software renderer on a picture of a given size (headless screenshots).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/sdl/SdlHandles.h"
#include "engine/ui/Letterbox.h"

namespace engine {

class SdlScreen {
public:
    // Null, with `whyNot` set, when the window or its renderer cannot be made.
    static std::unique_ptr<SdlScreen> OpenWindow(const char* title, int width, int height,
                                                 std::string& whyNot);
    static std::unique_ptr<SdlScreen> OpenOffscreen(int width, int height, std::string& whyNot);

    SDL_Renderer* Renderer() const { return renderer_.get(); }
    SDL_Window* Window() const { return window_.get(); }

    // The renderer's output in pixels (more than the window's size on a high-density screen).
    Letterbox Layout() const;
    // A window position (mouse) or a fraction of the window (touch) in pixels of the output.
    Vec2 WindowToPixels(float x, float y) const;
    Vec2 FractionToPixels(float x, float y) const;
    // Back from pixels of the output to a window position.
    Vec2 PixelsToWindow(Vec2 pixels) const;

    void Present() { SDL_RenderPresent(renderer_.get()); }
    // Writes the game's screen as last drawn (the letterbox without its bars) as a PNG file, at the pixel
    // size it has.
    bool SavePng(const std::filesystem::path& file, std::string& whyNot) const;

private:
    // Pixels of the output to a dp (a CSS pixel in a browser).
    float PixelsPerDp(int outputWidth) const;

    WindowPtr window_;
    SurfacePtr surface_;  // offscreen only
    RendererPtr renderer_;
};

}  // namespace engine
