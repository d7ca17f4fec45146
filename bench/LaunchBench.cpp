// The game itself started as a player would (WindowedGame): launch to the first presented frame, peak
// memory, and processor time of still screens and of a music cross-fade.
#if PUSTOSH_HAS_SDL
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WindowedGame.h"

namespace {

using Sound = WindowedGame::Sound;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// From starting the process to its first presented frame, on the demo; the whole run, out again, beside it.
void BM_LaunchToFirstFrame(benchmark::State& state, Sound sound) {
    double peak = 0;
    double whole = 0;
    for (auto _ : state) {
        WindowedGame::Folder data;
        WindowedGame::Launch launch("Demo", data.path, 1);
        launch.sound = sound;
        const auto run = WindowedGame::Run(launch);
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

// The first frame of the start screen and of "Main" (a new game), each launched afresh in a new data
// folder, five of each taken in turns: the medians, side by side.
void BM_FirstFrameOfStartAndMain(benchmark::State& state) {
    std::vector<double> start;
    std::vector<double> main;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            for (const char* scene : {"Start", "Main"}) {
                WindowedGame::Folder data;
                const auto run = WindowedGame::Run({scene, data.path, 1});
                if (!run.ok) {
                    state.SkipWithError("the game did not run");
                    return;
                }
                (scene == std::string("Start") ? start : main).push_back(run.firstFrameSeconds);
            }
        }
    }
    state.counters["start_first_frame_ms"] = Median(start) * 1000;
    state.counters["main_first_frame_ms"] = Median(main) * 1000;
}
BENCHMARK(BM_FirstFrameOfStartAndMain)->Iterations(1)->Unit(benchmark::kSecond);

// The demo left alone for ten seconds: processor time over wall time, and peak memory.
void BM_StaticScreenTenSeconds(benchmark::State& state) {
    WindowedGame::Result run;
    for (auto _ : state) {
        WindowedGame::Folder data;
        run = WindowedGame::Run({"Demo", data.path, 600});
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

// Launch to the first frame of "Main" with a saved game restored (a save made by a first run), the
// whole run of one frame.
void BM_LaunchToMainWithSavedGame(benchmark::State& state) {
    WindowedGame::Folder data;
    WindowedGame::Launch first("Main", data.path);
    first.script = "frames 2\nquit\n";
    if (!WindowedGame::Run(first).ok) {
        state.SkipWithError("the first run did not save a game");
        return;
    }
    for (auto _ : state) {
        const auto run = WindowedGame::Run({"Main", data.path, 1});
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
    WindowedGame::Result run;
    for (auto _ : state) {
        WindowedGame::Folder data;
        WindowedGame::Launch launch("Main", data.path);
        launch.script = play;
        run = WindowedGame::Run(launch);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
    }
    state.counters["peak_MB"] = run.peakMegabytes;
}
BENCHMARK(BM_PeakMemoryInPlay)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// A screen left alone once it has settled (the main screen's bars glide in first): processor time over
// ten seconds of wall time, sampled from the sixth second after the first frame on, so start-up is left
// out; and how soon it came to rest.
void BM_SettledScreenTenSeconds(benchmark::State& state, const char* scene) {
    WindowedGame::Result run;
    for (auto _ : state) {
        WindowedGame::Folder data;
        WindowedGame::Launch launch(scene, data.path, 1200);
        launch.sampleFrom = 6;
        launch.sampleFor = 10;
        run = WindowedGame::Run(launch);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(10);
    }
    state.counters["cpu_percent_of_one_core"] = 100 * run.sampledCpuSeconds / 10;
    state.counters["mixing_percent_of_one_core"] = 100 * run.sampledMixingSeconds / 10;
    state.counters["peak_MB"] = run.peakMegabytes;
    // From the launch to the first rest (three frames after the last one drawn).
    state.counters["rest_after_s"] = run.restSeconds;
    state.counters["frames_before_rest"] = run.framesBeforeRest;
}
BENCHMARK_CAPTURE(BM_SettledScreenTenSeconds, Main, "Main")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_SettledScreenTenSeconds, Start, "Start")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A drag in the bag at 60 frames a second: an item dragged from one slot to another and back, 40 times
// (16 frames each), and the processor time of 5 s of it, from the third second on.
void BM_DragInTheBag(benchmark::State& state) {
    constexpr double kFor = 5;
    std::string script = "frames 150\n";
    for (int i = 0; i < 20; ++i)
        script +=
            "drag Canvas/Inventory/Slot1 Canvas/Inventory/Slot12\n"
            "drag Canvas/Inventory/Slot12 Canvas/Inventory/Slot1\n";
    script += "quit\n";
    WindowedGame::Result run;
    for (auto _ : state) {
        WindowedGame::Folder data;
        WindowedGame::Launch launch("Main", data.path);
        launch.script = script;
        launch.sampleFrom = 3;
        launch.sampleFor = kFor;
        run = WindowedGame::Run(launch);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(kFor);
    }
    state.counters["cpu_percent_of_one_core"] = 100 * run.sampledCpuSeconds / kFor;
}
BENCHMARK(BM_DragInTheBag)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// A music cross-fade on "Main": the settings opened once the bars have settled, the other music chosen,
// and the processor time of the fade's middle 0.7 s (it runs about a second: frames at 60 a second that
// draw nothing, two musics mixed). Beside it the same stretch with the settings closed instead.
void BM_MusicCrossFade(benchmark::State& state) {
    constexpr double kFrom = 3.25;  // the choice is made 3.05 s after the first frame
    constexpr double kFor = 0.7;
    const auto play = [&state](const char* control, WindowedGame::Result& run) {
        WindowedGame::Folder data;
        WindowedGame::Launch launch("Main", data.path);
        launch.script = "frames 150\ntap Canvas/SettingsButton\nframes 30\ntap Canvas/Settings/" +
                        std::string(control) + "\nframes 90\nquit\n";
        launch.sampleFrom = kFrom;
        launch.sampleFor = kFor;
        run = WindowedGame::Run(launch);
        if (!run.ok) state.SkipWithError("the game did not run");
        return run.ok;
    };
    WindowedGame::Result fade;
    WindowedGame::Result still;
    for (auto _ : state) {
        if (!play("PlayShelter", fade) || !play("Close", still)) return;
        state.SetIterationTime(kFor);
    }
    state.counters["cpu_percent_of_one_core"] = 100 * fade.sampledCpuSeconds / kFor;
    state.counters["mixing_percent_of_one_core"] = 100 * fade.sampledMixingSeconds / kFor;
    state.counters["without_fade_percent_of_one_core"] = 100 * still.sampledCpuSeconds / kFor;
}
BENCHMARK(BM_MusicCrossFade)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
#endif
