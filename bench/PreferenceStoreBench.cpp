// The autosave's cost at the end of a frame: 40 changed keys (the inventory slots and the hero's
// documents), each an item-sized JSON text, committed in one transaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr int kKeys = 40;

std::string ItemJson(int slot, int durability) {
    const nlohmann::json item = {
        {"types", "Body"},
        {"nameRus", "Куртка сталкера " + std::to_string(slot)},
        {"nameEng", "Stalker jacket " + std::to_string(slot)},
        {"description",
         "<color=white>Прочная куртка из плотной ткани с нашивками.</color>\n"
         "<color=lime>Защита от радиации: 5</color>\n<color=green>Защита от огня: 3</color>\n"
         "<color=yellow>Вес: 2.5</color>\n<color=red>Цена: 1500 ₽</color>"},
        {"quality", "rare"},
        {"infoRus", "Куртка"},
        {"infoEng", "Jacket"},
        {"price", 1500},
        {"weight", 2.5},
        {"durability", durability},
        {"count", 1},
        {"def_rads", 5},
        {"def_flames", 3},
        {"def_electro", 2},
        {"def_chemistry", 1},
        {"def_psi", 0},
        {"def_mut", 4},
        {"def_armor", 6},
    };
    return item.dump();
}

void BM_PreferenceStoreFrameOf40ChangedItems(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("pustosh-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::vector<std::string> keys;
    // Two whole sets of values that differ only in durability, 100 against 99, so going from one
    // set to the other changes the text under each of the 40 keys.
    std::vector<std::string> values[2];
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("InventorySlot" + std::to_string(i));
        values[0].push_back(ItemJson(i, 100));
        values[1].push_back(ItemJson(i, 99));
    }
    // The size of slot 0's text in the first set stands for all: slots 10 to 39 are two bytes
    // longer, as the number appears in both names, and durability 99 takes one byte less than 100.
    state.counters["value_bytes"] = static_cast<double>(values[0].front().size());
    {
        // The inner scope destroys the store before its folder is removed below.
        engine::PreferenceStore store(folder / "prefs.sqlite");
        int frame = 0;
        for (auto _ : state) {
            // Frames take sets 0, 1, 0, 1 in turn. The first one fills a new store, and each later
            // one replaces every value written by the frame before it.
            const auto& changed = values[frame++ % 2];
            for (int i = 0; i < kKeys; ++i)
                store.SetString(keys[i], changed[i]);
            // The 40 calls above are timed together with this one.
            store.EndFrame();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreFrameOf40ChangedItems)->Unit(benchmark::kMicrosecond);

}  // namespace
