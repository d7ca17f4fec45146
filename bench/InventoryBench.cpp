// The bag on the shipped main scene with all 30 slots filled: a whole save (the commit included), a
// whole restore, one physics step of the slots, and one while an item is dragged across them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/Body.h"
#include "state/PlayerData.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class FullBag {
public:
    FullBag()
        : folder_(std::filesystem::temp_directory_path() / ("pustosh-bag-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
        engine_.SetPrefs(std::make_unique<engine::PreferenceStore>(folder_ / "prefs.sqlite"));
        engine::AssetLoader::Install(engine_, PUSTOSH_ASSETS);
        std::vector<std::string> problems;
        engine_.RunScene(engine::SceneLoader(PUSTOSH_ASSETS).Load(engine_, "Main", problems));
        engine_.Step(kFrame);
        hero_ = engine_.GetScene().Find("Hero")->GetComponent<PlayerData>();
        hero_->SetEnabled(false);  // no autosave between the measured calls
        bag_ = PlayerData::data.inventory.Get();
        // An item-sized document in every slot: a copy of the worn body armour.
        for (const auto& slot : bag_->inventory)
            slot->item = &engine_.CopyComponent(*PlayerData::data.body);
        engine_.Step(kFrame);
    }
    ~FullBag() { std::filesystem::remove_all(folder_); }

    engine::Engine& Engine() { return engine_; }
    PlayerData& Hero() { return *hero_; }
    Inventory& Bag() { return *bag_; }
    void PhysicsStep() {
        for (const auto& slot : bag_->inventory)
            slot->OnPhysicsStep();
    }

private:
    std::filesystem::path folder_;
    engine::Engine engine_;
    PlayerData* hero_ = nullptr;
    Inventory* bag_ = nullptr;
};

void BM_SaveAllThirtySlots(benchmark::State& state) {
    FullBag bag;
    int n = 0;
    for (auto _ : state) {
        PlayerData::data.health = 50 + (n++ % 2);  // every save has something new to write
        bag.Hero().SaveAll();
    }
}
BENCHMARK(BM_SaveAllThirtySlots)->Unit(benchmark::kMicrosecond);

// The worst case: every slot's item changed since the last save.
void BM_SaveAllThirtyChangedSlots(benchmark::State& state) {
    FullBag bag;
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (const auto& slot : bag.Bag().inventory)
            slot->item->price = n % 2;
        bag.Hero().SaveAll();
    }
}
BENCHMARK(BM_SaveAllThirtyChangedSlots)->Unit(benchmark::kMicrosecond);

void BM_LoadAllThirtySlots(benchmark::State& state) {
    FullBag bag;
    bag.Hero().SaveAll();
    // As when the scene starts: the slots are empty and every item comes from the store.
    const auto emptyTheBag = [&bag] {
        for (const auto& slot : bag.Bag().inventory)
            if (slot->item) bag.Engine().Destroy(slot->item->Owner());
        bag.Engine().Step(kFrame);
    };
    emptyTheBag();
    for (auto _ : state) {
        bag.Hero().LoadAll();
        state.PauseTiming();
        emptyTheBag();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllThirtySlots)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepThirtySlots(benchmark::State& state) {
    FullBag bag;
    for (auto _ : state)
        bag.PhysicsStep();
}
BENCHMARK(BM_PhysicsStepThirtySlots)->Unit(benchmark::kMicrosecond);

// The first slot held while the pointer sweeps over the bag: the point test runs every step.
void BM_DragOverThirtySlots(benchmark::State& state) {
    FullBag bag;
    InventorySlot& held = *bag.Bag().inventory.front();
    held.touchMethod(true);
    std::vector<engine::Vec2> path;
    for (const auto& slot : bag.Bag().inventory) {
        const engine::Vec3 p = slot->Owner().WorldPosition();
        path.push_back({p.x, p.y});
    }
    std::size_t i = 0;
    for (auto _ : state) {
        bag.Engine().Pointer().Inject({engine::PointerEvent::Kind::Move, path[i++ % path.size()]});
        bag.PhysicsStep();
    }
    bag.Engine().Pointer().TakeEvents();
}
BENCHMARK(BM_DragOverThirtySlots)->Unit(benchmark::kMicrosecond);

}  // namespace
