#include "engine/platform/sdl/SdlScreen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<SdlScreen> SdlScreen::OpenWindow(const char* title, int width, int height,
                                                 std::string& whyNot) {
    auto screen = std::make_unique<SdlScreen>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#endif
    screen->window_.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!screen->window_) {
        whyNot = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(screen->window_.get(), 320, 180);
    screen->renderer_.reset(
        SDL_CreateRenderer(screen->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // No accelerated renderer: the software one still runs the game.
    if (!screen->renderer_)
        screen->renderer_.reset(SDL_CreateRenderer(screen->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!screen->renderer_) {
        whyNot = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    return screen;
}

std::unique_ptr<SdlScreen> SdlScreen::OpenOffscreen(int width, int height, std::string& whyNot) {
    auto screen = std::make_unique<SdlScreen>();
    screen->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (screen->surface_) screen->renderer_.reset(SDL_CreateSoftwareRenderer(screen->surface_.get()));
    if (!screen->renderer_) {
        whyNot = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
        return nullptr;
    }
    return screen;
}

Letterbox SdlScreen::Layout() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return Letterbox(w, h);
}

Vec2 SdlScreen::WindowToPixels(float x, float y) const {
    int ww = 1;
    int wh = 1;
    if (window_) SDL_GetWindowSize(window_.get(), &ww, &wh);
    const Letterbox box = Layout();
    return {x * static_cast<float>(box.PixelWidth()) / static_cast<float>(std::max(ww, 1)),
            y * static_cast<float>(box.PixelHeight()) / static_cast<float>(std::max(wh, 1))};
}

Vec2 SdlScreen::PixelsToWindow(Vec2 pixels) const {
    int ww = 1;
    int wh = 1;
    if (window_) SDL_GetWindowSize(window_.get(), &ww, &wh);
    const Letterbox box = Layout();
    return {pixels.x * static_cast<float>(ww) / static_cast<float>(std::max(box.PixelWidth(), 1)),
            pixels.y * static_cast<float>(wh) / static_cast<float>(std::max(box.PixelHeight(), 1))};
}

Vec2 SdlScreen::FractionToPixels(float x, float y) const {
    const Letterbox box = Layout();
    return {x * static_cast<float>(box.PixelWidth()), y * static_cast<float>(box.PixelHeight())};
}

bool SdlScreen::SavePng(const std::filesystem::path& file, std::string& whyNot) const {
    const Letterbox box = Layout();
    const Vec2 a = box.ToPixels({0, 0});
    const Vec2 b = box.ToPixels(box.ScreenSize());
    const SDL_Rect area{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                        static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                      shot->pitch) != 0) {
        whyNot = std::string("cannot read the screen: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
        whyNot = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
