// The shipped main scene in this process: a steady frame with every page shown at once (equipment,
// trader, map), so all their scripts run; logic only, and the same frame drawn by the software renderer
// (also with one page, as in play).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "windows/Messager.h"
#if PUSTOSH_HAS_SDL
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/platform/sdl/SdlScreen.h"
#include "engine/ui/DisplayList.h"
#endif

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// The main scene with a store of its own, every page open (or only the equipment, as in play), and a
// few seconds played so that the bars have settled and the autosave runs as it does in play.
class MainScene {
public:
    explicit MainScene(bool everyPage = true) {
        std::filesystem::remove(store_);
        AssetLoader::Install(engine_, PUSTOSH_ASSETS);
        engine_.SetPrefs(std::make_unique<PreferenceStore>(store_));
        std::vector<std::string> problems;
        auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine_, "Main", problems);
        if (!scene) return;
        engine_.RunScene(std::move(scene));
        if (everyPage)
            for (const char* page : {"Trader", "Canvas/Pages/MapPage", "Canvas/Pages/Equipment"})
                if (SceneObject* o = engine_.GetScene().Find(page)) o->SetActive(true);
        for (int i = 0; i < 180; ++i)
            engine_.Step(kFrame);
        ok_ = true;
    }
    ~MainScene() {
        engine_.SetPrefs(nullptr);
        std::filesystem::remove(store_);
    }

    bool Ok() const { return ok_; }
    Engine& GetEngine() { return engine_; }

private:
    std::filesystem::path store_ = std::filesystem::temp_directory_path() /
                                   ("pustosh-bench-main-" + std::to_string(getpid()) + ".sqlite");
    Engine engine_;
    UiSystem ui_{engine_};
    bool ok_ = false;
};

void BM_MainSteadyFrameLogic(benchmark::State& state) {
    MainScene main;
    if (!main.Ok()) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    for (auto _ : state)
        main.GetEngine().Step(kFrame);
}
BENCHMARK(BM_MainSteadyFrameLogic)->Unit(benchmark::kMicrosecond);

// A frame of the main scene under many open notices (the help control tapped that often): the frame
// must cost in proportion to the windows open.
void BM_MainFrameWithOpenNotices(benchmark::State& state) {
    MainScene main(false);
    Messager* messager = main.Ok() ? Messager::Find(main.GetEngine()) : nullptr;
    if (!messager) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    for (int i = 0; i < state.range(0); ++i)
        messager->SendStandartMessage("Помощь", "Нажмите на предмет в рюкзаке, чтобы открыть его окно.");
    for (int i = 0; i < 30; ++i)  // every window grown in and laid out
        main.GetEngine().Step(kFrame);
    for (auto _ : state)
        main.GetEngine().Step(kFrame);
}
BENCHMARK(BM_MainFrameWithOpenNotices)
    ->ArgName("notices")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

#if PUSTOSH_HAS_SDL
void BM_MainSteadyFrameDrawn(benchmark::State& state) {
    MainScene main(state.range(0) > 1);
    SdlLibrary library(0);
    std::string why;
    const auto screen = SdlScreen::OpenOffscreen(1280, 720, why);
    if (!main.Ok() || !screen) {
        state.SkipWithError(main.Ok() ? why.c_str() : "the main scene did not load");
        return;
    }
    Painter painter(screen->Renderer(), std::string(PUSTOSH_ASSETS) + "/Fonts/DejaVuSans.ttf");
    const Letterbox box = screen->Layout();
    painter.Paint(DisplayList::Build(main.GetEngine()), box);  // pictures and texts made once
    for (auto _ : state) {
        main.GetEngine().Step(kFrame);
        painter.Paint(DisplayList::Build(main.GetEngine()), box);
        screen->Present();
    }
    state.counters["scaled_pictures"] = static_cast<double>(painter.Scaled().Size());
    state.counters["scaled_MB"] = static_cast<double>(painter.Scaled().Bytes()) / (1024 * 1024);
}
BENCHMARK(BM_MainSteadyFrameDrawn)->ArgName("pages")->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
