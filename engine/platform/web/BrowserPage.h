#pragma once
// The game in a web page (web build only). The browser calls the frame loop once per animation frame,
// so the game never blocks the page. A tab that is hidden or closed runs the game's quit calls at once,
// as going to the background does on a phone, and every frame whose writes were committed is copied
// to the browser's storage; library_pustosh.js keeps the data folder there and loads it before the
// first scene. Clips the page's package leaves out (the music) are fetched from the server when asked for.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Rect.h"

namespace engine {

class Engine;
class PreferenceStore;

class BrowserPage {
public:
    // Where an object at a scene path is drawn, in the page's units; nothing when it is not shown.
    using Locator = std::function<std::optional<Rect>(const std::string& path)>;
    // Told of each asset file the page fetched after the first frame to put in place of its small copy.
    using Arrived = std::function<void(const std::filesystem::path& file)>;

    BrowserPage(Engine& engine, Locator locate, Arrived arrived);
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // Hands `frame` to the browser, which calls it once per animation frame until it returns false.
    // Never returns: from here on the page runs the game, and what lives on the caller's stack stays.
    [[noreturn]] static void RunFrames(std::function<bool()> frame);

    // After each frame: tells the page whether it drew and how long it took, and saves when a commit
    // has landed since the last save.
    void AfterFrame(bool drew, double milliseconds);
    PreferenceStore& Prefs();
    std::optional<Rect> Locate(const std::string& path) const { return locate_(path); }
    Engine& GetEngine() const { return engine_; }
    // True once after the page was hidden: the time it spent out of sight is no game time.
    bool TakeResumed();

private:
    static int Watch(void* self, SDL_Event* event);
    void SaveIfCommitted();

    void FetchLaterFiles();

    Engine& engine_;
    Locator locate_;
    Arrived arrived_;
    std::uint64_t savedCommits_ = 0;
    bool resumed_ = false;
    bool firstDrawn_ = false;
};

}  // namespace engine
