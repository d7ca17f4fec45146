#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/FileExchange.h"
#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/Label.h"

// library_pustosh.js
extern "C" {
void pustosh_web_save(double commits);
void pustosh_web_frame_done(int drew, double milliseconds);
void pustosh_web_offer_file(const char* name, const char* text, int size);
void pustosh_web_pick_file(double maxBytes);
void pustosh_web_fetch_sound(const char* url, void* fetch);
}

namespace engine {

namespace {
BrowserPage* current = nullptr;

void CallFrame(void* frame) {
    if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}

// The asset files the page leaves out of its package lie beside it on the server, under assets/.
struct Fetch {
    std::string file;
    std::function<void(std::optional<AssetLoader::Bytes>)> done;
};

// A file name as a URL path: anything but plain letters, digits and separators percent-encoded.
std::string UrlOf(const std::string& file) {
    std::string url = "assets/";
    for (unsigned char c : file) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
            c == '-' || c == '_' || c == '.') {
            url += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

void Fetched(unsigned, void* arg, void* data, unsigned size) {
    const std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(arg));
    const auto* bytes = static_cast<const unsigned char*>(data);
    fetch->done(AssetLoader::Bytes(bytes, bytes + size));
}

void NotFetched(unsigned, void* arg, int status, const char*) {
    const std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(arg));
    Log::Write("BrowserPage: cannot fetch " + fetch->file + " (HTTP status " + std::to_string(status) + ")");
    fetch->done(std::nullopt);
}

// The one file asked for through the picker; a later ask takes its place.
engine::FileExchange::Taken picked;

std::optional<std::string> Download(const std::string& name, const std::string& text, std::string&) {
    pustosh_web_offer_file(name.c_str(), text.data(), static_cast<int>(text.size()));
    return "загрузки браузера / the browser's downloads: " + name;
}

void Pick(const std::string&, engine::FileExchange::Taken taken) {
    picked = std::move(taken);
    pustosh_web_pick_file(static_cast<double>(engine::FileExchange::kMaxBytes));
}

void Start(Fetch* fetch) {
    const std::string url = UrlOf(fetch->file);
    // A sound comes compressed where the browser can decode it (library_pustosh.js).
    if (url.ends_with(".wav")) {
        pustosh_web_fetch_sound(url.c_str(), fetch);
        return;
    }
    // 1: the page's copy of the bytes is freed once Fetched returns.
    emscripten_async_wget2_data(url.c_str(), "GET", "", fetch, 1, &Fetched, &NotFetched, nullptr);
}

// Nothing is fetched before the first frame is on the screen: the start screen's music would share the
// line with the page's own download and put off that frame.
bool shown = false;
std::vector<Fetch*> waiting;

void FetchFromServer(const std::string& file, std::function<void(std::optional<AssetLoader::Bytes>)> done) {
    auto* fetch = new Fetch{file, std::move(done)};
    if (shown) {
        Start(fetch);
    } else {
        waiting.push_back(fetch);
    }
}
}  // namespace

BrowserPage::BrowserPage(Engine& engine, Locator locate, Arrived arrived)
    : engine_(engine), locate_(std::move(locate)), arrived_(std::move(arrived)) {
    current = this;
    AssetLoader::Of(engine_).SetFetcher(&FetchFromServer);
    FileExchange::Shared().SetWay(&Download, &Pick);
    // Watchers run as the event is raised, inside the browser's own handler: the page may be gone
    // before the next frame would see the event.
    SDL_AddEventWatch(&BrowserPage::Watch, this);
}

BrowserPage::~BrowserPage() {
    SDL_DelEventWatch(&BrowserPage::Watch, this);
    FileExchange::Shared().SetWay({}, {});
    AssetLoader::Of(engine_).SetFetcher({});
    current = nullptr;
}

void BrowserPage::RunFrames(std::function<bool()> frame) {
    // Kept for the rest of the page's life.
    auto* kept = new std::function<bool()>(std::move(frame));
    // 0: at the browser's animation-frame pace; 1: do not come back here.
    emscripten_set_main_loop_arg(&CallFrame, kept, 0, 1);
    __builtin_unreachable();
}

void BrowserPage::AfterFrame(bool drew, double milliseconds) {
    pustosh_web_frame_done(drew ? 1 : 0, milliseconds);
    // The frame after the first one drawn: that one has reached the screen.
    if (firstDrawn_ && !shown) {
        shown = true;
        for (Fetch* fetch : std::exchange(waiting, {}))
            Start(fetch);
        FetchLaterFiles();
    }
    firstDrawn_ = firstDrawn_ || drew;
    SaveIfCommitted();
}

void BrowserPage::FetchLaterFiles() {
    // The build's list (cmake/Web.cmake): files whose small copies the package holds in their places.
    const std::string later = PUSTOSH_WEB_LATER;
    for (std::size_t from = 0; from < later.size();) {
        const std::size_t to = std::min(later.find('|', from), later.size());
        const std::string file = later.substr(from, to - from);
        from = to + 1;
        FetchFromServer(file, [this, file](std::optional<AssetLoader::Bytes> bytes) {
            if (!bytes) return;  // logged; the small copy stays
            const std::filesystem::path path = AssetLoader::Of(engine_).Root() / file;
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<std::streamsize>(bytes->size()));
            if (!out) {
                Log::Write("BrowserPage: cannot write " + path.string());
                return;
            }
            out.close();
            arrived_(path);
        });
    }
}

PreferenceStore& BrowserPage::Prefs() {
    return engine_.Prefs();
}

bool BrowserPage::TakeResumed() {
    return std::exchange(resumed_, false);
}

void BrowserPage::SaveIfCommitted() {
    const std::uint64_t commits = Prefs().Commits();
    if (commits == savedCommits_) return;
    savedCommits_ = commits;
    pustosh_web_save(static_cast<double>(commits));
}

int BrowserPage::Watch(void* self, SDL_Event* event) {
    auto& page = *static_cast<BrowserPage*>(self);
    const bool hidden = event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN;
    if (hidden || event->type == SDL_APP_TERMINATING) {
        // Not Quit: a page kept in the browser's history comes back, and the game goes on there.
        if (page.engine_.Running()) page.engine_.RunQuitCalls();
        page.SaveIfCommitted();
        page.resumed_ = true;
    }
    return 1;
}

}  // namespace engine

// The game as the page's script sees it, for the browser test and for a look from the browser's
// console: Module.ccall('pustosh_web_pref_get', 'string', ['string'], ['Hero']). A write lands with the
// next frame's commit, as the game's own writes do.
extern "C" {

// "x y width height": the centre and size of the object at a scene path as drawn, in the page's CSS
// pixels (a tap goes to the centre), followed by " size", its text's font size in CSS pixels, when it
// shows a text; "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* pustosh_web_locate(const char* path) {
    static std::string where;
    where.clear();
    const auto r = engine::current ? engine::current->Locate(path) : std::nullopt;
    if (!r) return where.c_str();
    where = std::to_string(r->left + r->width / 2) + " " + std::to_string(r->top + r->height / 2) + " " +
            std::to_string(r->width) + " " + std::to_string(r->height);
    const engine::SceneObject* object = engine::current->GetEngine().GetScene().Find(path);
    const auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
    const float units = object ? object->LaidOutSize().x * object->WorldScale().x : 0;
    if (label && label->Visible() && !label->Text().empty() && units > 0)
        where += " " + std::to_string(label->FontSize() * r->width / units);
    return where.c_str();
}

// The store's commits so far; Module.storage.savedCommits reaches it once they are in the browser's storage.
EMSCRIPTEN_KEEPALIVE double pustosh_web_commits() {
    return engine::current ? static_cast<double>(engine::current->Prefs().Commits()) : 0;
}

EMSCRIPTEN_KEEPALIVE int pustosh_web_pref_has(const char* key) {
    return engine::current && engine::current->Prefs().HasKey(key) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* pustosh_web_pref_get(const char* key) {
    static std::string value;
    value = engine::current ? engine::current->Prefs().GetString(key) : std::string();
    return value.c_str();
}

// The page's answer to the file picker: the file's text, or "" and why not. The game hears it in its
// next frame.
EMSCRIPTEN_KEEPALIVE void pustosh_web_file_picked(const char* text, const char* error) {
    if (!engine::picked) return;
    engine::MainThreadQueue::Shared().Post(
        [taken = std::exchange(engine::picked, {}), text = std::string(text), error = std::string(error)] {
            if (error.empty())
                taken(text, {});
            else
                taken(std::nullopt, error);
        });
}

EMSCRIPTEN_KEEPALIVE void pustosh_web_pref_set(const char* key, const char* value) {
    if (engine::current) engine::current->Prefs().SetString(key, value);
}

// The page's answer to pustosh_web_fetch_sound: the sound's WAV bytes, or the HTTP status it failed with.
EMSCRIPTEN_KEEPALIVE void pustosh_web_sound_fetched(void* fetch, void* data, int size) {
    engine::Fetched(0, fetch, data, static_cast<unsigned>(size));
}

EMSCRIPTEN_KEEPALIVE void pustosh_web_sound_not_fetched(void* fetch, int status) {
    engine::NotFetched(0, fetch, status, nullptr);
}

}  // extern "C"
