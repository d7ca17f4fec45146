#include "expeditions/Expedition.h"

#include <algorithm>
#include <climits>
#include <map>

#include "engine/services/Random.h"
#include "expeditions/Place.h"
#include "expeditions/PlaceBook.h"
#include "inventory/Inventory.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/ItemKinds.h"
#include "items/ItemMain.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "trading/ItemStorage.h"
#include "trading/Matan.h"

namespace {

using Drop = ItemMain* (ItemStorage::*)();

const std::map<std::string, Drop>& Drops() {
    static const std::map<std::string, Drop> drops{
        {"medicines", &ItemStorage::DropMedicines}, {"food", &ItemStorage::DropFood},
        {"weapons", &ItemStorage::DropWeapons},     {"head", &ItemStorage::DropHead},
        {"body", &ItemStorage::DropBody},           {"backpack", &ItemStorage::DropBackpack},
        {"stuff", &ItemStorage::DropStuff},
    };
    return drops;
}

// The worn items' durability, to report what a trip took of it.
struct Durabilities {
    explicit Durabilities(const PlayerData::Data& hero)
        : weaponOne(Of(hero.weaponOne)),
          weaponTwo(Of(hero.weaponTwo)),
          head(Of(hero.head)),
          body(Of(hero.body)) {}
    template <class Item>
    static int Of(const engine::Ref<Item>& item) {
        return item ? item->durability : 0;
    }
    int weaponOne, weaponTwo, head, body;
};

template <class Item>
void NoteWear(ExpeditionReport& report, const engine::Ref<Item>& item, int before) {
    if (item && item->durability < before)
        report.wear.push_back({item->names.empty() ? item->nameRus : item->names, before - item->durability});
}

// A counter of the record grows without wrapping, whatever a damaged save left in it.
void Grow(int& counter, int by) {
    counter = counter > INT_MAX - by ? INT_MAX : counter + by;
}

// Cartridges out of one magazine, up to `wanted`; how many it gave.
template <class Weapon>
int Spend(const engine::Ref<Weapon>& weapon, int wanted) {
    if (!weapon || wanted <= 0) return 0;
    const int taken = std::clamp(weapon->ammo_num, 0, wanted);
    weapon->ammo_num -= taken;
    return taken;
}

// One fight: cartridges from the first weapon, then the second; the blows, harder with the magazines
// empty; wear on whatever fired and on the worn armour. False when it left the hero at 0.
bool Fight(const Place& place, PlayerData::Data& hero, ExpeditionReport& report) {
    const int fromOne = Spend(hero.weaponOne, place.cartridges);
    const int fromTwo = Spend(hero.weaponTwo, place.cartridges - fromOne);
    report.cartridges += fromOne + fromTwo;
    const bool armed = fromOne + fromTwo >= place.cartridges;
    int blows = Matan::Rnd(place.damageMin, place.damageMax + 1);
    if (!armed) {
        blows *= place.unarmedFactor;
        ++report.fightsUnarmed;
    }
    const auto kind = static_cast<std::size_t>(place.fightKind);
    const int cost = Hazards::Cost(blows, Hazards::Protection(kind, hero));
    if (fromOne > 0 && hero.weaponOne) hero.weaponOne->DurabilityControl(-place.weaponWear);
    if (fromTwo > 0 && hero.weaponTwo) hero.weaponTwo->DurabilityControl(-place.weaponWear);
    if (hero.head) hero.head->DurabilityControl(-place.armourWear);
    if (hero.body) hero.body->DurabilityControl(-place.armourWear);
    ++report.fights;
    Grow(hero.battles, 1);
    const int before = hero.health;
    hero.HealthControl(-cost);
    report.fightLoss += before - hero.health;
    return hero.health > 0;
}

// Whether the bag takes `item` as AddItem would place it.
bool Fits(const Inventory& bag, const ItemMain& item) {
    if (item.maxStack != 1 && bag.FindEmptySlotForStack(item.nameRus) != -1) return true;
    return bag.FindEmptySlot() != -1;
}

ExpeditionReport::Found Describe(const ItemMain& item) {
    const ItemKinds::Kind* kind = ItemKinds::Find(item.Class().Name());
    const std::string folder(kind ? kind->pictures : item.Class().Name());
    return {item.nameRus, item.names.empty() ? item.nameRus : item.names,
            "Image/" + folder + "/" + item.nameRus, item.price * item.stack};
}

// The place's loot drawn into the bag. A drop puts what it drew into the bag itself; where the bag has
// no free slot the storage draws without one, so that nothing is put in and no notice is shown per
// item, and a stack with room takes the item after all.
void Search(const Place& place, const Expedition::World& world, ExpeditionReport& report) {
    for (const auto& draw : place.loot) {
        const auto drop = Drops().find(draw.category);
        if (drop == Drops().end()) continue;
        for (int i = 0; i < draw.count; ++i) {
            const bool freeSlot = world.bag.FindEmptySlot() != -1;
            const engine::Ref<Inventory> bag = world.storage.inventory;
            if (!freeSlot) world.storage.inventory = {};
            ItemMain* item = (world.storage.*drop->second)();
            world.storage.inventory = bag;
            if (!item) continue;
            if (freeSlot) {
                report.found.push_back(Describe(*item));
            } else if (Fits(world.bag, *item)) {
                world.bag.AddItem(*item);
                report.found.push_back(Describe(*item));
            } else {
                report.leftBehind.push_back(Describe(*item));
            }
        }
    }
}

}  // namespace

Hazards::Strengths Expedition::HazardCosts(const Place& place, const PlayerData::Data& hero) {
    Hazards::Strengths costs{};
    for (std::size_t k = 0; k < Hazards::kCount; ++k)
        costs[k] = Hazards::Cost(place.hazards[k], Hazards::Protection(k, hero));
    return costs;
}

ExpeditionReport Expedition::Go(const Place& place, const World& world, std::uint32_t seed) {
    engine::Random::Shared().Seed(seed);
    PlayerData::Data& hero = world.hero;
    ExpeditionReport report;
    report.seed = seed;
    report.minutes = place.Minutes();
    const Durabilities worn(hero);
    hero.GetTime(place.Minutes());

    bool alive = hero.health > 0;
    const Hazards::Strengths costs = HazardCosts(place, hero);
    for (std::size_t k = 0; k < Hazards::kCount && alive; ++k) {
        if (costs[k] <= 0) continue;
        const int before = hero.health;
        hero.HealthControl(-costs[k]);
        report.hazardLoss[k] = before - hero.health;
        alive = hero.health > 0;
    }
    const int fights = Matan::Rnd(place.fightsMin, place.fightsMax + 1);
    for (int f = 0; f < fights && alive; ++f)
        alive = Fight(place, hero, report);

    if (alive) {
        Search(place, world, report);
        report.exp = place.exp;
        Grow(hero.exp, place.exp);
        report.levels = world.book.LevelsGained(hero.exp, hero.level);
        for (int l = 0; l < report.levels; ++l)
            Grow(hero.points, world.book.pointsPerLevel);
    } else {
        report.died = true;
        Grow(hero.deaths, 1);
        hero.HealthControl(1 - hero.health);
    }
    NoteWear(report, hero.weaponOne, worn.weaponOne);
    NoteWear(report, hero.weaponTwo, worn.weaponTwo);
    NoteWear(report, hero.head, worn.head);
    NoteWear(report, hero.body, worn.body);
    return report;
}
