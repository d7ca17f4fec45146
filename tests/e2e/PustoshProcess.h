#pragma once
// Runs the game's executable the way a person or CI would, and collects what it printed (both streams)
// and its exit code.
#include <string>

struct PustoshOutcome {
    int exitCode = -1;
    std::string output;
};

// `arguments` is a shell command line after the executable's name. Runs without a display and with the
// dummy sound driver, as on CI.
PustoshOutcome RunPustosh(const std::string& arguments);
