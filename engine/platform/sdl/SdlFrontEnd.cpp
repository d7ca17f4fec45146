#include "engine/platform/sdl/SdlFrontEnd.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/RestBell.h"
#include "engine/platform/sdl/SdlAudioOutput.h"
#include "engine/platform/sdl/SdlScreen.h"
#include "engine/services/Log.h"
#include "engine/services/WebAddress.h"
#include "engine/ui/ScreenMapping.h"
#include "engine/ui/TextMetrics.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserPage.h"
#endif

namespace engine {

namespace {

constexpr const char* kTitle = "Пустошь";
constexpr const char* kFont = "Fonts/DejaVuSans.ttf";
#ifndef __EMSCRIPTEN__
// The game's pace; a faster display does not make it spend more.
constexpr double kFrameTime = 1.0 / 60;
#endif

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sets the hints SDL reads as it starts; the subsystems to start.
Uint32 PrepareSdl(SdlFrontEnd::Mode mode) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Mouse and touch each drive the pointer, so the events SDL makes up from one for the other would
    // count twice: no touches from the mouse, and the mouse events made from touches are skipped by their id.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Offscreen drawing is a software renderer on a picture: no display, no video driver.
    return mode == SdlFrontEnd::Mode::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0;
}

// Without a display SDL falls back to its offscreen driver: a window nobody sees, in a game that never
// ends. That driver counts only when asked for by name (tests and benchmarks do).
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    return !invisible || (asked && *asked);
}

#ifndef __EMSCRIPTEN__
// Drivers that take no input from the system: a rest there sleeps until an event is pushed (RestBell).
bool TakesNoInput() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// Sleeps until input comes or `seconds` have passed; the seconds slept. Desktop video drivers wait for
// input in the system, and the drivers that take none ring `bell`; on the others (phones) SDL's wait
// with a timeout polls every millisecond, so there the loop sleeps a frame's time at a time, which
// answers input as fast as frames.
double WaitForInput(double seconds, RestBell* bell) {
    const double from = Seconds();
    if (bell) {
        bell->Sleep(seconds);
        return Seconds() - from;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name == "x11" || name == "wayland" || name == "windows" || name == "cocoa") {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
        return Seconds() - from;
    }
    for (double slept = 0;; slept = Seconds() - from) {
        SDL_PumpEvents();
        if (slept >= seconds || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return slept;
        SDL_Delay(static_cast<Uint32>(std::min(seconds - slept, kFrameTime) * 1000) + 1);
    }
}
#endif

// Rectangles on whole pixels, as the painter draws them: something moving by less than a pixel (a bar
// gliding the last of the way to its value) draws nothing new.
void SnapToPixels(std::vector<DrawItem>& items, const Letterbox& box) {
    for (DrawItem& item : items) {
        const Vec2 a = box.ToPixels({item.rect.left, item.rect.top});
        const Vec2 b = box.ToPixels({item.rect.Right(), item.rect.Bottom()});
        const Vec2 from = box.ToScreen({std::round(a.x), std::round(a.y)});
        const Vec2 to = box.ToScreen({std::round(b.x), std::round(b.y)});
        item.rect = {from.x, from.y, to.x - from.x, to.y - from.y};
    }
}

}  // namespace

SdlFrontEnd::SdlFrontEnd(Engine& engine, const std::filesystem::path& assets, Mode mode, AudioMixer* mixer,
                         int width, int height)
    : engine_(engine), library_(PrepareSdl(mode)) {
    if (!library_.Ok()) {
        problem_ = library_.Problem();
        return;
    }
    if (mode == Mode::Window && !HasDisplay()) {
        problem_ = "no display to open the window on";
        return;
    }
    screen_ = mode == Mode::Window ? SdlScreen::OpenWindow(kTitle, width, height, problem_)
                                   : SdlScreen::OpenOffscreen(width, height, problem_);
    if (!screen_) return;
    engine_.SetScreenSize(screen_->Layout().ScreenSize());
    fontFile_ = assets / kFont;
    painter_ = std::make_unique<Painter>(screen_->Renderer(), fontFile_);
    if (!painter_->Texts().Ok()) {
        problem_ = painter_->Texts().Problem();
        return;
    }
    // Sizes fitted to text use the font that draws it; measured at the size in canvas units.
    const TextCache& texts = painter_->Texts();
    TextMetrics::Install(
        [&texts](std::string_view text, float size) {
            return texts.Width(text, static_cast<int>(std::lround(size)));
        },
        [&texts](float size) {
            return static_cast<float>(texts.LineSkip(static_cast<int>(std::lround(size))));
        });
    if (mode == Mode::Window) {
#ifdef __EMSCRIPTEN__
        page_ = std::make_unique<BrowserPage>(
            engine_, [this](const std::string& path) { return WindowRectOf(path); },
            [this](const std::filesystem::path& file) {
                painter_->Pictures().Forget(file);
                redraw_ = true;
                engine_.AskNextFrame();
            });
#endif
        mixer_ = mixer;
#ifndef __EMSCRIPTEN__
        if (TakesNoInput()) bell_ = std::make_unique<RestBell>();
#endif
        WebAddress::SetOpener([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) Log::Write("cannot open " + url + ": " + SDL_GetError());
        });
    }
}

SdlFrontEnd::~SdlFrontEnd() {
    if (screen_ && screen_->Window()) WebAddress::SetOpener({});
    if (painter_ && painter_->Texts().Ok()) TextMetrics::Install({}, {});
    // The device stops pulling from the mixer first; the painter's textures go before their renderer.
    audio_.reset();
#ifdef __EMSCRIPTEN__
    page_.reset();
#endif
    painter_.reset();
    screen_.reset();
}

void SdlFrontEnd::Run(const std::function<bool()>& beforeFrame, int frames) {
    double last = Seconds();
#ifdef __EMSCRIPTEN__
    // The browser calls every frame and keeps the pace; out of sight it calls none. At rest a call does
    // nothing until input comes or the rest is over, and counts as a frame that drew nothing.
    BrowserPage::RunFrames([this, beforeFrame, frames, last, n = 0, restUntil = 0.0]() mutable {
        if (frames >= 0 && n++ >= frames) return false;
        if (page_->TakeResumed()) last = Seconds();
        const double start = Seconds();
        if (start < restUntil && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
            page_->AfterFrame(false, 0);
            return true;
        }
        const std::int64_t drawn = framesDrawn_;
        const bool going = Frame(beforeFrame, last);
        page_->AfterFrame(framesDrawn_ != drawn, (Seconds() - start) * 1000);
        restUntil = Seconds() + pacer_.RestSeconds(engine_);
        return going;
    });
#else
    for (int n = 0; frames < 0 || n < frames; ++n) {
        const double start = Seconds();
        if (!Frame(beforeFrame, last)) break;
        const double wait = start + kFrameTime - Seconds();
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        // At rest: asleep until input comes or the game has work due; the time counts as the frames it
        // stands for, so a run of so many frames lasts as long as ever.
        double rest = pacer_.RestSeconds(engine_);
        if (frames >= 0) rest = std::min(rest, (frames - n - 1) * kFrameTime);
        if (rest < kFrameTime) continue;
        if (!rested_) {
            rested_ = true;
            Log::Write("at rest after " + std::to_string(framesDrawn_) + " frames drawn, " +
                       std::to_string(SDL_GetTicks()) + " ms after SDL started");
        }
        n += static_cast<int>(WaitForInput(rest, bell_.get()) / kFrameTime);
    }
#endif
}

bool SdlFrontEnd::Frame(const std::function<bool()>& beforeFrame, double& last) {
    if (!engine_.Running()) return false;
    // The sound device opens in the frame after the first one shown: opening it (an audio context, in
    // a browser) takes about as long as drawing that frame, and there is nothing to hear before it.
    if (mixer_ && framesDrawn_ > 0)
        audio_ = std::make_unique<SdlAudioOutput>(*std::exchange(mixer_, nullptr));
    SDL_Event event;
    bool input = false;
    while (SDL_PollEvent(&event)) {
        Handle(event);
        input = true;
    }
    // Out of sight on a phone: nothing runs until the app comes back.
    while (background_ && engine_.Running() && SDL_WaitEvent(&event)) {
        Handle(event);
        last = Seconds();
    }
    if (!engine_.Running()) return false;
    // A turned phone or a resized window: the layout follows before the frame.
    engine_.SetScreenSize(screen_->Layout().ScreenSize());
    const bool scripted = beforeFrame && beforeFrame();
    if (!engine_.Running()) return false;
    const double now = Seconds();
    engine_.Step(now - last);
    last = now;
    if (!engine_.Running()) return false;
    const bool drew = !hidden_ && DrawIfChanged();
    // What a player waits for at launch; benchmarks read this line.
    if (drew && framesDrawn_ == 1)
        Log::Write("first frame shown, " + std::to_string(SDL_GetTicks()) + " ms after SDL started");
    pacer_.AfterFrame(!drew && !input && !scripted);
    return true;
}

bool SdlFrontEnd::DrawIfChanged() {
    std::vector<DrawItem> items = Snapshot();
    const Letterbox box = screen_->Layout();
    if (!redraw_ && box.PixelWidth() == drawnWidth_ && box.PixelHeight() == drawnHeight_ && items == drawn_)
        return false;
    Draw(std::move(items));
    screen_->Present();
    return true;
}

std::vector<DrawItem> SdlFrontEnd::Snapshot() const {
    std::vector<DrawItem> items = DisplayList::Build(engine_);
    SnapToPixels(items, screen_->Layout());
    return items;
}

void SdlFrontEnd::Draw(std::vector<DrawItem> items) {
    const Letterbox box = screen_->Layout();
    painter_->Paint(items, box);
    drawn_ = std::move(items);
    drawnWidth_ = box.PixelWidth();
    drawnHeight_ = box.PixelHeight();
    redraw_ = false;
    ++framesDrawn_;
}

bool SdlFrontEnd::Screenshot(const std::filesystem::path& file, std::string& whyNot) {
    if (!Ok()) {
        whyNot = problem_;
        return false;
    }
    Draw(Snapshot());
    const bool saved = screen_->SavePng(file, whyNot);
    if (screen_->Window()) screen_->Present();
    return saved;
}

std::optional<Rect> SdlFrontEnd::WindowRectOf(const std::string& path) const {
    const SceneObject* object = engine_.GetScene().Find(path);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    const Rect screen = ScreenMapping::Of(*object).ToScreen(Rect::OfObject(*object));
    const auto window = [this](Vec2 p) { return screen_->PixelsToWindow(screen_->Layout().ToPixels(p)); };
    const Vec2 a = window({screen.left, screen.top});
    const Vec2 b = window({screen.Right(), screen.Bottom()});
    return Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

void SdlFrontEnd::Inject(PointerEvent::Kind kind, Vec2 pixels) {
    engine_.Pointer().Inject({kind, screen_->Layout().ToScreen(pixels)});
}

void SdlFrontEnd::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_TERMINATING:
#ifdef __EMSCRIPTEN__
            // A page being closed has run its quit calls already (BrowserPage); one kept in the
            // browser's history may come back and play on.
            break;
#endif
        case SDL_QUIT:
            engine_.Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine_.RunQuitCalls();
            background_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            redraw_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone with the device (a phone may do this in the background): start afresh.
            painter_ = std::make_unique<Painter>(screen_->Renderer(), fontFile_);
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    hidden_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    hidden_ = false;
                    redraw_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Inject(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                       screen_->WindowToPixels(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Inject(PointerEvent::Kind::Move, screen_->WindowToPixels(static_cast<float>(event.motion.x),
                                                                         static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
            if (!finger_) {
                finger_ = event.tfinger.fingerId;
                Inject(PointerEvent::Kind::Down, screen_->FractionToPixels(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                const bool up = event.type == SDL_FINGERUP;
                Inject(up ? PointerEvent::Kind::Up : PointerEvent::Kind::Move,
                       screen_->FractionToPixels(event.tfinger.x, event.tfinger.y));
                if (up) finger_.reset();
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
