#pragma once
// The executable's options. The game runs in a window unless --headless is given.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool validate = false;
    bool debug = false;  // shows the debug panel
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::string> script;
    std::string scene = "Start";
    int frames = -1;  // without a script: frames to run, -1 for no limit
    // Seeds the game's random source, so that a scripted run replays its draws too.
    std::optional<std::uint64_t> seed;
    // The window's size in pixels; headless, the size of the screen the game lays out for and of its
    // screenshots.
    int windowWidth = 1280;
    int windowHeight = 720;
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};
