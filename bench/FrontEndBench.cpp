// Front-end figures in this process: drawing a steady screen offscreen, a frame in which nothing changed,
// and an over-long label. The game started as a player would is in LaunchBench.cpp.
#if PUSTOSH_HAS_SDL
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/SdlFrontEnd.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/platform/sdl/SdlScreen.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// 40 icons on slots and 60 labels, a busy screen of the game.
void BuildBusyScreen(Engine& engine) {
    std::vector<std::filesystem::path> icons;
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::string(PUSTOSH_ASSETS) + "/Image"))
        if (e.path().extension() == ".svg") icons.push_back(e.path());
    SceneObject& canvas = engine.GetScene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
        SceneObject& slot = canvas.CreateChild("Slot" + std::to_string(i));
        slot.localPosition = {60.0f + 90.0f * static_cast<float>(i % 10),
                              80.0f + 110.0f * static_cast<float>(i / 10), 0};
        slot.size = {80, 80};
        Image& image = slot.AddComponent<Image>();
        image.picture =
            std::make_shared<Picture>(Picture{"", icons[static_cast<std::size_t>(i) % icons.size()]});
        Label& count = slot.CreateChild("Stack").AddComponent<Label>();
        count.Owner().localPosition = {25, 30, 0};
        count.Owner().size = {30, 20};
        count.SetFontSize(16);
        count.SetText(std::to_string(i + 1));
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject& line = canvas.CreateChild("Line" + std::to_string(i));
        line.localPosition = {1110, 30.0f + 34.0f * static_cast<float>(i), 0};
        line.size = {320, 30};
        Label& label = line.AddComponent<Label>();
        label.SetFontSize(20);
        label.SetText("Защита <color=lime>" + std::to_string(i * 5) + "%</color> · " +
                      std::to_string(i * 1000) + " ₽");
    }
    engine.Step(1.0 / 60);
}

// An offscreen screen of the game's size; null, with the benchmark skipped, when there is none.
std::unique_ptr<SdlScreen> OpenScreen(benchmark::State& state) {
    std::string why;
    auto screen = SdlScreen::OpenOffscreen(1280, 720, why);
    if (!screen) state.SkipWithError(why.c_str());
    return screen;
}

void BM_SteadyFrameDraw(benchmark::State& state) {
    Engine engine;
    engine.NewScene("Bench");
    BuildBusyScreen(engine);
    SdlLibrary library(0);
    const auto screen = OpenScreen(state);
    if (!screen) return;
    Painter painter(screen->Renderer(), std::string(PUSTOSH_ASSETS) + "/Fonts/DejaVuSans.ttf");
    const std::vector<DrawItem> items = DisplayList::Build(engine);
    const Letterbox box = screen->Layout();
    painter.Paint(items, box);  // rasterizes everything once
    const std::size_t before = painter.Texts().Rasterizations();
    // The whole frame drawn again although nothing changed: what a redraw costs at the most.
    for (auto _ : state) {
        painter.Paint(items, box);
        screen->Present();
    }
    state.counters["labels"] = 60;
    state.counters["images"] = 40;
    state.counters["text_rasterizations_per_frame"] = benchmark::Counter(
        static_cast<double>(painter.Texts().Rasterizations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SteadyFrameDraw)->Unit(benchmark::kMillisecond);

// What an unchanged frame really costs the front end: the display list, compared, and nothing drawn.
void BM_UnchangedFrame(benchmark::State& state) {
    Engine engine;
    engine.NewScene("Bench");
    BuildBusyScreen(engine);
    SdlFrontEnd frontEnd(engine, PUSTOSH_ASSETS, SdlFrontEnd::Mode::Offscreen, nullptr);
    if (!frontEnd.Ok()) {
        state.SkipWithError(frontEnd.Problem().c_str());
        return;
    }
    frontEnd.DrawIfChanged();
    std::int64_t drawn = 0;
    for (auto _ : state)
        drawn += frontEnd.DrawIfChanged() ? 1 : 0;
    state.counters["frames_drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// A label of 100,000 letters in a 400x60 rectangle, laid out and rasterized afresh: what a player's
// over-long text costs, in time and in the texture's size.
void BM_LongLabel(benchmark::State& state) {
    SdlLibrary library(0);
    const auto screen = OpenScreen(state);
    if (!screen) return;
    TextCache cache(std::string(PUSTOSH_ASSETS) + "/Fonts/DejaVuSans.ttf");
    const bool wrap = state.range(0) != 0;
    std::string text;
    while (text.size() < 100000 * 2)  // Cyrillic letters are two bytes
        text += "Шлем сталкера ";
    TextCache::Key key{text, 24, 400, 60, {1, 1, 1, 1}, Label::Alignment::Center, wrap};
    double pixels = 0;
    for (auto _ : state) {
        key.color.r = std::nextafter(key.color.r, 0.0f);  // a new key: rasterized again
        const TextCache::Entry& entry = cache.Get(screen->Renderer(), key);
        pixels = static_cast<double>(entry.placement.w) * entry.placement.h;
        cache.EndFrame();
    }
    state.counters["texture_KB"] = pixels * 4 / 1024;
}
BENCHMARK(BM_LongLabel)->ArgName("wrap")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
