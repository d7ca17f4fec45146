#pragma once
// The game for real: a window (the whole screen on a phone) drawn with SDL2, driven by mouse or touch,
// with sound. Or, without any display, the same drawing on an offscreen picture for screenshots.
//
// A frame whose display list, on whole pixels, equals the one last drawn is not drawn again, and between
// frames the loop sleeps until the next one is due. After a few frames in which nothing changed it rests
// (FramePacer): no frames at all until input comes or the game has work due, so a still screen costs
// next to nothing. Closing the window quits the game (with its quit calls); going to the background on a
// phone runs the quit calls, so the game is saved, and waits until it comes back. In a web page the
// browser drives the frames instead (BrowserPage).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/PointerInput.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Rect.h"

namespace engine {

class AudioMixer;
class BrowserPage;
class Engine;
class Painter;
class RestBell;
class SdlAudioOutput;
class SdlScreen;

class SdlFrontEnd {
public:
    enum class Mode { Window, Offscreen };

    // Sound plays from `mixer` in a window, from the first frame shown on; offscreen there is none. The
    // window opens at `width` x `height` pixels (a phone fills its screen); offscreen, screenshots have that
    // size. Either way the engine's screen size follows the drawing area's shape.
    SdlFrontEnd(Engine& engine, const std::filesystem::path& assets, Mode mode, AudioMixer* mixer,
                int width = 1280, int height = 720);
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    // In a window: runs frames at the display's pace until the engine stops, or for `frames` frames' worth
    // of time when that is not negative. `beforeFrame` runs ahead of each frame (the automation script);
    // while it says it has more to do, the loop does not rest.
    void Run(const std::function<bool()>& beforeFrame, int frames);
    // Draws the game as it is now and writes it as a PNG file.
    bool Screenshot(const std::filesystem::path& file, std::string& whyNot);

    // Where the object at a scene path is drawn, in window units; nothing when it is not shown.
    std::optional<Rect> WindowRectOf(const std::string& path) const;

    // Draws the current state unless it equals what was drawn last; true when it drew.
    bool DrawIfChanged();
    std::int64_t FramesDrawn() const { return framesDrawn_; }
    const Painter& GetPainter() const { return *painter_; }

private:
    // One frame: events, the game's step and drawing; false once the game has stopped.
    bool Frame(const std::function<bool()>& beforeFrame, double& last);
    void Handle(const SDL_Event& event);
    // What the screen shows now, on whole pixels.
    std::vector<DrawItem> Snapshot() const;
    void Draw(std::vector<DrawItem> items);
    void Inject(PointerEvent::Kind kind, Vec2 pixels);

    Engine& engine_;
    SdlLibrary library_;
    std::filesystem::path fontFile_;
    std::unique_ptr<SdlScreen> screen_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<SdlAudioOutput> audio_;
    AudioMixer* mixer_ = nullptr;  // until the sound device opens
#ifdef __EMSCRIPTEN__
    std::unique_ptr<BrowserPage> page_;
#endif
    std::string problem_;

    std::vector<DrawItem> drawn_;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    bool redraw_ = true;  // the window lost what it showed (resized, uncovered)
    bool hidden_ = false;
    bool background_ = false;
    std::optional<SDL_FingerID> finger_;  // the one finger that drives the pointer
    FramePacer pacer_;
    std::int64_t framesDrawn_ = 0;
#ifndef __EMSCRIPTEN__
    std::unique_ptr<RestBell> bell_;  // on drivers that take no input from the system
    bool rested_ = false;             // the first rest is logged, as the first frame shown is
#endif
};

}  // namespace engine
