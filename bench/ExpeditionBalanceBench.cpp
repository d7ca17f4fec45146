// The balance of the wasteland: 1,000 seeded expeditions to each place, with the starting equipment
// (health 25) and with the best the trader sells, healed to full first. Reports per place the share
// that came back alive, the mean health lost, the cartridges spent and the mean trader value (price ×
// stack) of the loot brought back. The seeds are 1 to 1,000, the same for every place and kit, so a
// figure replays exactly; PUSTOSH_BALANCE_TRIPS changes the count.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneLoader.h"
#include "expeditions/Expedition.h"
#include "expeditions/PlaceBook.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "trading/ItemStorage.h"

namespace {

constexpr double kFrame = 1.0 / 60;

PlaceBook ShippedBook() {
    std::ifstream in(std::string(PUSTOSH_ASSETS) + "/" + PlaceBook::kFile);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    return PlaceBook::Read(text.str(), problems);
}

int Trips() {
    const char* n = std::getenv("PUSTOSH_BALANCE_TRIPS");
    return n ? std::max(1, std::atoi(n)) : 1000;
}

// The most expensive item of a storage list of this kind.
template <class Kind>
Kind& Dearest(const ItemStorage::ItemList& list) {
    Kind* best = nullptr;
    for (const auto& item : list)
        if (auto* k = dynamic_cast<Kind*>(item.Get()); k && (!best || k->price > best->price)) best = k;
    return *best;
}

// The main scene, its hero dressed in one kit; every trip starts from that kit as it was.
class Camp {
public:
    explicit Camp(bool best) {
        PlayerData::data = PlayerData::Data{};
        engine::AssetLoader::Install(engine_, PUSTOSH_ASSETS);
        std::vector<std::string> problems;
        engine_.RunScene(engine::SceneLoader(PUSTOSH_ASSETS).Load(engine_, "Main", problems));
        engine_.Step(kFrame);
        engine_.GetScene().Find("Hero")->GetComponent<PlayerData>()->SetEnabled(false);
        storage_ = engine_.GetScene().Find("ItemStorage")->GetComponent<ItemStorage>();
        PlayerData::Data& hero = PlayerData::data;
        if (best) {
            hero.head = &engine_.CopyComponent(Dearest<Head>(storage_->head));
            hero.body = &engine_.CopyComponent(Dearest<Body>(storage_->body));
            hero.weaponOne = &engine_.CopyComponent(Dearest<WeaponOne>(storage_->weapons));
            hero.weaponTwo = &engine_.CopyComponent(Dearest<WeaponTwo>(storage_->weapons));
            hero.weaponOne->ammo_num = hero.weaponOne->ammo_max;
            hero.weaponTwo->ammo_num = hero.weaponTwo->ammo_max;
            hero.health = hero.maxHealth;
        }
        engine_.Step(kFrame);
        start_ = hero;
        ammo_ = {hero.weaponOne->ammo_num, hero.weaponTwo->ammo_num};
    }
    ~Camp() { PlayerData::data = PlayerData::Data{}; }

    ExpeditionReport Trip(const Place& place, const PlaceBook& book, std::uint32_t seed) {
        PlayerData::Data& hero = PlayerData::data;
        // The record as the kit left camp; the same worn items, mended and loaded again.
        hero = start_;
        hero.head->durability = hero.body->durability = 100;
        hero.head->DurabilityControl(0);
        hero.body->DurabilityControl(0);
        hero.weaponOne->durability = hero.weaponTwo->durability = 100;
        hero.weaponOne->ammo_num = ammo_.first;
        hero.weaponTwo->ammo_num = ammo_.second;
        Inventory& bag = *hero.inventory;
        for (const auto& slot : bag.inventory)
            if (slot && slot->item) {
                engine_.Destroy(slot->item->Owner());
                slot->item = {};
            }
        const ExpeditionReport report = Expedition::Go(place, {hero, book, *storage_, bag}, seed);
        engine_.Step(kFrame);
        return report;
    }

private:
    engine::Engine engine_;
    ItemStorage* storage_ = nullptr;
    PlayerData::Data start_;
    std::pair<int, int> ammo_;
};

void BM_Expeditions(benchmark::State& state, std::size_t placeIndex, bool best) {
    const PlaceBook book = ShippedBook();
    const Place& place = book.places.at(placeIndex);
    const int trips = Trips();
    for (auto _ : state) {
        Camp camp(best);
        double alive = 0, health = 0, cartridges = 0, value = 0;
        for (int seed = 1; seed <= trips; ++seed) {
            const ExpeditionReport r = camp.Trip(place, book, static_cast<std::uint32_t>(seed));
            alive += r.died ? 0 : 1;
            health += r.HealthLost();
            cartridges += r.cartridges;
            value += r.LootValue();
        }
        state.counters["alive%"] = 100 * alive / trips;
        state.counters["health"] = health / trips;
        state.counters["cartridges"] = cartridges / trips;
        state.counters["loot₽"] = value / trips;
    }
}

const bool registered = [] {
    const PlaceBook book = ShippedBook();
    for (std::size_t i = 0; i < book.places.size(); ++i)
        for (const bool best : {false, true})
            benchmark::RegisterBenchmark(
                ("Expeditions/" + book.places[i].id + (best ? "/best" : "/start")).c_str(),
                [i, best](benchmark::State& s) { BM_Expeditions(s, i, best); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
