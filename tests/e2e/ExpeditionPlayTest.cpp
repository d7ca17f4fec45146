// An expedition as a player makes it: the map tab, a tap on the farmstead's marker, "Идти", the report
// read and closed; the saved store after a restart holds the clock, health, bag and counters the trip
// left, and the trip replays exactly from its saved seed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "expeditions/Expedition.h"
#include "expeditions/ExpeditionMap.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/ItemMain.h"
#include "items/WeaponOne.h"
#include "state/PlayerData.h"
#include "tests/e2e/Playthrough.h"
#include "tests/state/RecordGuard.h"
#include "trading/ItemStorage.h"

namespace {

// Item name and stack of every bag slot of a saved store.
std::map<std::string, std::pair<std::string, int>> BagOf(const Playthrough& game) {
    std::map<std::string, std::pair<std::string, int>> bag;
    for (int i = 1; i <= 30; ++i) {
        const auto doc = game.Saved("Slot" + std::to_string(i));
        if (doc.is_object())
            bag["Slot" + std::to_string(i)] = {doc.value("nameRus", ""), doc.value("stack", 0)};
    }
    return bag;
}

// The same trip, in this process, on a new game's main scene.
struct Replay {
    explicit Replay(const std::string& placeId, std::uint32_t seed) {
        engine::AssetLoader::Install(engine, PUSTOSH_ASSETS);
        std::vector<std::string> problems;
        engine.RunScene(engine::SceneLoader(PUSTOSH_ASSETS).Load(engine, "Main", problems));
        backend.Step();
        engine::SceneObject* page = engine.GetScene().Find("Canvas/Pages/MapPage");
        page->SetActive(true);
        backend.Step();
        const auto& book = page->GetComponent<ExpeditionMap>()->Book();
        auto& storage = *engine.GetScene().Find("ItemStorage")->GetComponent<ItemStorage>();
        for (const Place& place : book.places)
            if (place.id == placeId)
                report = Expedition::Go(place, {PlayerData::data, book, storage, *PlayerData::data.inventory},
                                        seed);
        for (const auto& slot : PlayerData::data.inventory->inventory)
            if (slot->item) bag[slot->Owner().Name()] = {slot->item->nameRus, slot->item->stack};
        hero = PlayerData::data;
        ammoOne = PlayerData::data.weaponOne->ammo_num;
    }
    engine::Engine engine;
    engine::UiSystem ui{engine};
    engine::HeadlessBackend backend{engine};
    RecordGuard record;
    ExpeditionReport report;
    PlayerData::Data hero;
    int ammoOne = 0;
    std::map<std::string, std::pair<std::string, int>> bag;
};

}  // namespace

TEST(ExpeditionPlayTest, ATripFromTheMapIsSavedWholeAndReplaysFromItsSeed) {
    Playthrough game;
    const auto run = game.Play(
        "frames 2\ntap Canvas/Menu/NewGame\nframes 5\n"
        "tap Canvas/Tabs/MapTab\nframes 3\n"
        "tap Canvas/Pages/MapPage/Places/Farmstead\nframes 10\n"
        "screenshot " +
        Playthrough::Shot("expedition-place.png").string() +
        "\n"
        "tap PlaceWindow/Panel/Go\nframes 10\n"
        "screenshot " +
        Playthrough::Shot("expedition-report.png").string() +
        "\n"
        "tap ReportWindow/Panel/CloseButton\nframes 3\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Restarted, continued and left at once: what it restored it saves again.
    const auto again = game.Play("frames 2\ntap Canvas/Menu/Continue\nframes 5\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;

    const auto trip = game.Saved(ExpeditionMap::kSeedKey);
    ASSERT_TRUE(trip.is_object());
    EXPECT_EQ(trip.value("place", ""), "Farmstead");
    const auto hero = game.Saved("Hero");
    ASSERT_TRUE(hero.is_object());
    EXPECT_EQ(hero["time"].value("y", 0.0), 8) << "07:00 and 90 minutes";
    EXPECT_EQ(hero["time"].value("z", 0.0), 30);
    EXPECT_EQ(hero.value("exp", -1), 15);
    EXPECT_EQ(hero.value("rubles", -1), 2000000) << "no ruble changes hands";
    EXPECT_EQ(hero.value("deaths", -1), 0);
    EXPECT_LT(hero.value("health", 0), 25) << "the radiation alone takes 3";

    const Replay replay("Farmstead", trip.value("seed", 0u));
    EXPECT_EQ(hero.value("health", -1), replay.hero.health);
    EXPECT_EQ(hero.value("battles", -1), replay.hero.battles);
    EXPECT_EQ(game.Saved("HeroWeaponOne").value("ammo_num", -1), replay.ammoOne);
    EXPECT_EQ(BagOf(game), replay.bag) << "the loot in the same slots and stacks";
    EXPECT_FALSE(replay.report.found.empty());
}
