// Front-end figures: drawing a steady screen offscreen, and the game itself started as a player would
// (a window on SDL's offscreen video driver with the software renderer, so no display or GPU is needed):
// launch to first presented frame (with a sound device and on a machine with no sound card), peak memory,
// and processor time of a static screen.
#if PUSTOSH_HAS_SDL
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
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

extern char** environ;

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

struct ChildRun {
    double wallSeconds = 0;
    double firstFrameSeconds = 0;  // from spawning to the first frame presented, when timed
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    double sampledCpuSeconds = 0;  // in the sampled stretch of wall time
    bool ok = false;
};

// Processor time the running process `pid` has used so far, from /proc; 0 when it cannot be read.
double CpuSecondsSoFar(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command name (which may hold blanks) start after its closing bracket.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field && i <= 15; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A sound device that opens (SDL's dummy driver), or a machine with no sound card: SDL's ALSA driver
// with a configuration that names no card, so the device fails as it does there.
enum class Sound { Device, NoCard };

double Seconds(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The game in a window on the offscreen video driver: `scene` for `frames` frames (or `script` played to
// its quit), with its store and log in `data`.
// With `sampleFor` seconds, the processor time of that stretch of wall time starting `sampleFrom` seconds
// after the start is sampled as well. With `timeFirstFrame` the driver saves every presented frame as a
// picture in `data`, and the first one's time is that of the first frame.
ChildRun RunGame(const std::string& scene, int frames, const std::filesystem::path& data,
                 const std::string& script = "", double sampleFrom = 0, double sampleFor = 0,
                 Sound sound = Sound::Device, bool timeFirstFrame = false) {
    std::filesystem::create_directories(data);
    const auto noCards = data / "no-cards.conf";
    std::ofstream(noCards).flush();
    std::vector<std::string> args{PUSTOSH_BINARY, "--data-dir", data.string(), "--assets",
                                  PUSTOSH_ASSETS, "--scene",    scene};
    if (script.empty()) {
        args.insert(args.end(), {"--frames", std::to_string(frames)});
    } else {
        const auto file = data / "script.txt";
        std::ofstream(file) << script;
        args.insert(args.end(), {"--script", file.string()});
    }
    std::vector<std::string> env{"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software",
                                 "SDL_FRAMEBUFFER_ACCELERATION=0"};
    if (timeFirstFrame) env.emplace_back("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES=1");
    if (sound == Sound::Device) {
        env.emplace_back("SDL_AUDIODRIVER=dummy");
    } else {
        env.emplace_back("SDL_AUDIODRIVER=alsa");
        env.push_back("ALSA_CONFIG_PATH=" + noCards.string());
    }
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("SDL_") && !std::string(*e).starts_with("ALSA_"))
            env.emplace_back(*e);
    auto pointers = [](std::vector<std::string>& v) {
        std::vector<char*> p;
        for (auto& s : v)
            p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    auto argv = pointers(args);
    auto envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, data.c_str());
    // Its complaints about a missing sound card go nowhere.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    timespec spawned{};
    clock_gettime(CLOCK_REALTIME, &spawned);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, PUSTOSH_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) return run;
    if (sampleFor > 0) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(sampleFrom));
        const double before = CpuSecondsSoFar(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(sampleFor));
        run.sampledCpuSeconds = CpuSecondsSoFar(pid) - before;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    struct stat firstFrame {};
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             (!timeFirstFrame || stat((data / "SDL_window1-00000001.bmp").c_str(), &firstFrame) == 0);
    run.firstFrameSeconds = Seconds(firstFrame.st_mtim) - Seconds(spawned);
    return run;
}

// A data folder of its own for one benchmark, removed afterwards.
struct BenchData {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pustosh-bench-" + std::to_string(getpid()));
    ~BenchData() { std::filesystem::remove_all(path); }
};

// The demo for `frames` frames in a fresh data folder.
ChildRun RunDemo(int frames) {
    BenchData data;
    return RunGame("Demo", frames, data.path);
}

// From starting the process to its first presented frame, on the demo; the whole run, out again, beside it.
void BM_LaunchToFirstFrame(benchmark::State& state, Sound sound) {
    double peak = 0;
    double whole = 0;
    for (auto _ : state) {
        BenchData data;
        const ChildRun run = RunGame("Demo", 1, data.path, "", 0, 0, sound, true);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.firstFrameSeconds);
        peak = std::max(peak, run.peakMegabytes);
        whole += run.wallSeconds;
    }
    state.counters["peak_MB"] = peak;
    state.counters["whole_run_ms"] = benchmark::Counter(whole * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_LaunchToFirstFrame, sound_device, Sound::Device)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LaunchToFirstFrame, no_sound_card, Sound::NoCard)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The demo left alone for ten seconds: processor time over wall time, and peak memory.
void BM_StaticScreenTenSeconds(benchmark::State& state) {
    ChildRun run;
    for (auto _ : state) {
        run = RunDemo(600);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
    }
    state.counters["cpu_percent_of_one_core"] = 100 * run.cpuSeconds / run.wallSeconds;
    state.counters["peak_MB"] = run.peakMegabytes;
}
BENCHMARK(BM_StaticScreenTenSeconds)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Launch to the first frame of "Main" with a saved game restored (a save made by a first run).
void BM_LaunchToMainWithSavedGame(benchmark::State& state) {
    BenchData data;
    if (!RunGame("Main", 0, data.path, "frames 2\nquit\n").ok) {
        state.SkipWithError("the first run did not save a game");
        return;
    }
    for (auto _ : state) {
        const ChildRun run = RunGame("Main", 1, data.path);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
    }
}
BENCHMARK(BM_LaunchToMainWithSavedGame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A session of play in a window: every page, the settings, a notice, item and trade windows, drags.
void BM_PeakMemoryInPlay(benchmark::State& state) {
    const std::string play =
        "frames 10\n"
        "tap Canvas/Inventory/Slot1\nframes 20\ntap AmmoWindow/Panel/CloseButton\n"
        "tap Canvas/Tabs/TraderTab\nframes 20\ntap Canvas/Inventory/Slot2\nframes 20\ntap "
        "TradeWindow/Panel/CloseButton\n"
        "tap Canvas/Tabs/MapTab\ntap Canvas/Pages/MapPage/ZoomIn\ntap Canvas/Pages/MapPage/ZoomIn\nframes "
        "20\n"
        "tap Canvas/SettingsButton\nframes 20\ntap Canvas/SettingsButton\n"
        "tap Canvas/HelpButton\nframes 20\ntap NoticeWindow/Panel/CloseButton\n"
        "tap Canvas/Tabs/EquipmentTab\ndrag Canvas/Inventory/Slot3 Canvas/Inventory/Slot12\nwait 1.5\nquit\n";
    ChildRun run;
    for (auto _ : state) {
        BenchData data;
        run = RunGame("Main", 0, data.path, play);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
    }
    state.counters["peak_MB"] = run.peakMegabytes;
}
BENCHMARK(BM_PeakMemoryInPlay)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The main screen left alone once its bars have settled: processor time over ten seconds of wall time,
// sampled from the sixth second on, so start-up and the bars' first glide are left out.
void BM_MainStaticScreenTenSeconds(benchmark::State& state) {
    ChildRun run;
    for (auto _ : state) {
        BenchData data;
        run = RunGame("Main", 1200, data.path, "", 6, 10);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(10);
    }
    state.counters["cpu_percent_of_one_core"] = 100 * run.sampledCpuSeconds / 10;
    state.counters["peak_MB"] = run.peakMegabytes;
}
BENCHMARK(BM_MainStaticScreenTenSeconds)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
#endif
