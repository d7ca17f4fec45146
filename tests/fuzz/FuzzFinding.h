#pragma once
// How a fuzz target reports what it found: what is wrong, then the lines the game logged meanwhile, and
// an abort, which the fuzzer keeps as a crash input.
#include <string>

#include "engine/services/Log.h"

class FuzzFinding {
public:
    [[noreturn]] static void Report(const std::string& what, const engine::Log::Capture& log);
};
