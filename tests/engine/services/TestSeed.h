#pragma once
// The seed of a random run in a test: the one an environment variable names, else a new one from the
// device, said on the standard output either way with the setting that replays the run.
#include <string>

namespace engine {

class TestSeed {
public:
    // `variable` names the setting, e.g. PUSTOSH_SOAK_SEED; `what` the run in the line printed.
    static unsigned From(const char* variable, const std::string& what);
    // This test program's seed (PUSTOSH_TEST_SEED), picked and said once. Before every test the game's
    // shared random source is seeded with it.
    static unsigned OfThisRun();
};

}  // namespace engine
