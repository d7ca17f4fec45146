#include "engine/platform/sdl/SdlScreen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

// The renderer was chosen by name (SDL_RENDER_DRIVER): SDL takes it as it is.
bool RendererAsked() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return asked && *asked;
}

// A desktop Linux machine without a graphics device has only a software OpenGL, which redraws the
// whole window on the processor, costs a hundred megabytes and a quarter second to start: SDL's own
// software renderer does the same drawing for a fraction of that. Known before anything is started.
bool SoftwareGlOnly() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    return !RendererAsked() && !std::filesystem::exists("/dev/dri", error);
#else
    return false;
#endif
}

// An OpenGL renderer on a software rasterizer (Mesa's llvmpipe or softpipe), found by its name.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (RendererAsked() || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    const std::string_view gl(name);
    return gl.find("llvmpipe") != gl.npos || gl.find("softpipe") != gl.npos ||
           gl.find("Software Rasterizer") != gl.npos;
}

}  // namespace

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
    if (!SoftwareGlOnly())
        screen->renderer_.reset(SDL_CreateRenderer(screen->window_.get(), -1,
                                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (screen->renderer_ && DrawsOnTheProcessor(screen->renderer_.get())) screen->renderer_.reset();
    // No accelerated renderer, or one that only pretends: the software one runs the game, drawing straight
    // into the window (SDL would otherwise put its picture on the screen through an OpenGL texture; the
    // environment still has the last word).
    if (!screen->renderer_) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        screen->renderer_.reset(SDL_CreateRenderer(screen->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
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
    return Letterbox(w, h, PixelsPerDp(w));
}

float SdlScreen::PixelsPerDp(int outputWidth) const {
    // Offscreen, a pixel is a dp, as headless.
    if (!window_) return 1;
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const float ratio = ww > 0 ? static_cast<float>(outputWidth) / static_cast<float>(ww) : 1;
#if !defined(__EMSCRIPTEN__)
    // A browser's window is measured in CSS pixels, which are dp already; elsewhere the display's dots
    // per inch decide, 160 of them to a dp.
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) return dpi / 160;
#endif
    return ratio;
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
    SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
    if (!out) {
        whyNot = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG_RW(shot.get(), out, 0) == 0;
    // A full disk may show only when the buffered rest goes out, as the file closes.
    const bool closed = SDL_RWclose(out) == 0;
    if (!written || !closed) {
        whyNot = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
