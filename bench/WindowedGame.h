#pragma once
// The game started as a player would, for the benchmarks that time it from outside: a window on SDL's
// offscreen video driver with the software renderer, so no display or GPU is needed, or on the video
// driver PUSTOSH_BENCH_VIDEO names (x11, with DISPLAY, under xvfb-run). Its first presented frame is
// the moment its "first frame shown" log line reaches the pipe on its standard error, its first rest
// that of its "at rest after" line.
#if PUSTOSH_HAS_SDL
#include <filesystem>
#include <string>
#include <utility>

class WindowedGame {
public:
    // A sound device that opens (SDL's dummy driver), or a machine with no sound card: SDL's ALSA driver
    // with a configuration that names no card, so the device fails as it does there.
    enum class Sound { Device, NoCard };

    struct Launch {
        Launch(std::string scene, std::filesystem::path data, int frames = 0)
            : scene(std::move(scene)), data(std::move(data)), frames(frames) {}
        std::string scene;
        std::filesystem::path data;
        int frames;          // without a script
        std::string script;  // played instead of a count of frames when not empty
        // With `sampleFor` seconds, the processor time of that stretch of wall time, starting
        // `sampleFrom` seconds after the first frame shown, is sampled as well.
        double sampleFrom = 0;
        double sampleFor = 0;
        Sound sound = Sound::Device;
    };

    struct Result {
        double wallSeconds = 0;
        double firstFrameSeconds = 0;  // from spawning to the first frame shown
        double restSeconds = 0;        // from spawning to the window's first rest, 0 for none
        double framesBeforeRest = 0;   // frames drawn until then
        double cpuSeconds = 0;
        double peakMegabytes = 0;
        double sampledCpuSeconds = 0;     // in the sampled stretch, every thread
        double sampledMixingSeconds = 0;  // of it, the sound device's thread
        bool ok = false;                  // ran to its end and showed a frame
    };

    // Runs the game to its end, its store and log in `launch.data`.
    static Result Run(const Launch& launch);

    // A data folder of its own for one benchmark, removed afterwards.
    struct Folder {
        std::filesystem::path path;
        Folder();
        ~Folder();
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
    };
};
#endif
