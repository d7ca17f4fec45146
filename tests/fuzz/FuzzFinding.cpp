/*
 * Writes the finding and the captured log to stderr first, because abort ends the process.
 */
#include "tests/fuzz/FuzzFinding.h"

#include <cstdio>
#include <cstdlib>

void FuzzFinding::Report(const std::string& what, const engine::Log::Capture& log) {
    std::fprintf(stderr, "%s\n", what.c_str());
    for (const auto& line : log.Lines())
        std::fprintf(stderr, "  log: %s\n", line.c_str());
    std::abort();
}
