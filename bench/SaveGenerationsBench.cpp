// Keeping a generation of the whole saved game, as the main scene does every ten minutes of play: a
// store file holding a real save (a new game played for a minute) with all 30 bag slots filled, and the
// last hour's six generations already kept, so each new one also drops the oldest. One commit each, on
// the main thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "state/SaveGenerations.h"

namespace {

void BM_KeepAGenerationOfThirtySlots(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("pustosh-bench-generations-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::ifstream in(std::string(PUSTOSH_FIXTURES) + "/saves/version1.json", std::ios::binary);
    std::string error;
    auto keys = engine::KeysText::Read(std::string(std::istreambuf_iterator<char>(in), {}), error);
    if (!keys) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["played_save_bytes"] = static_cast<double>(engine::KeysText::Write(*keys).size());
    for (int slot = 1; slot <= 30; ++slot)
        keys->try_emplace("Slot" + std::to_string(slot), keys->at("Slot6"));
    {
        engine::Engine engine;
        engine.SetPrefs(std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite"));
        engine::PreferenceStore& prefs = engine.Prefs();
        prefs.ReplaceAll(*keys);
        prefs.WriteOut();
        std::int64_t now = 1766664000;
        for (int i = 0; i < 6; ++i)
            SaveGenerations::Keep(prefs, SaveGenerations::kTenMinutes, now += 600);
        for (auto _ : state)
            SaveGenerations::Keep(prefs, SaveGenerations::kTenMinutes, now += 600);
        state.counters["generation_bytes"] = static_cast<double>(engine::KeysText::Write(prefs.All()).size());
        state.counters["keys"] = static_cast<double>(keys->size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_KeepAGenerationOfThirtySlots)->Unit(benchmark::kMicrosecond);

}  // namespace
