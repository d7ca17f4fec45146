// Expeditions on the shipped main scene: hazards against the worn armour, fights against the
// magazines, loot into the bag and left behind, death, levels, and the exact replay of a seed.
#include "expeditions/Expedition.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "expeditions/ExpeditionMap.h"
#include "expeditions/Place.h"
#include "expeditions/PlaceBook.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "tests/screens/MainSceneFixture.h"
#include "trading/ItemStorage.h"

using namespace engine;

namespace {

// Positions in a place's hazards and in the kinds of fight. They must agree with what
// PlaceBook::Read gives for "radiation" and "mutants", which PlaceBookTest.cpp finds at 0 and 5.
constexpr std::size_t kRadiation = 0;
constexpr std::size_t kMutants = 5;

// A place that does only what a case sets.
Place Quiet() {
    Place place;
    place.id = "Test";
    place.nameRus = place.nameEng = "Test";
    place.travelMinutes = 30;
    place.searchMinutes = 45;
    place.fightKind = static_cast<int>(kMutants);
    place.unarmedFactor = 4;
    return place;
}

// Runs expeditions on the scene's own storage and the global hero, with a book that each case
// fills as it needs. The hero keeps what an expedition did to him, so a second Go in the same case
// starts from the first one's health, magazines and experience.
class ExpeditionTest : public MainSceneFixture {
protected:
    ItemStorage& Storage() { return *engine.GetScene().Find("ItemStorage")->GetComponent<ItemStorage>(); }
    Inventory& Bag() { return *PlayerData::data.inventory; }
    // The fixed default seed makes every run of a case roll the same numbers.
    ExpeditionReport Go(const Place& place, std::uint32_t seed = 7) {
        return Expedition::Go(place, {PlayerData::data, book, Storage(), Bag()}, seed);
    }
    // Counts filled slots, not pieces: a null slot or one without an item adds nothing.
    int ItemsInBag() {
        int n = 0;
        for (const auto& slot : Bag().inventory)
            n += slot && slot->item ? 1 : 0;
        return n;
    }
    // Looks only at the scene's root objects, so a notice placed deeper would not be counted.
    int Notices() {
        int n = 0;
        for (const auto& o : engine.GetScene().Roots())
            n += o->Name() == "NoticeWindow" ? 1 : 0;
        return n;
    }

    PlaceBook book;
};

}  // namespace

TEST(HazardCost, StrengthTimesWhatTheProtectionLeavesOpen) {
    // Cost is strength x (100 - protection) / 100, rounded to the nearest whole: 40 through 13 is
    // 34.8, so 35. Protection counts as 0 to 100, and a strength of zero or less costs nothing.
    struct Case {
        int strength;
        long long protection;
        int cost;
    } cases[] = {
        {10, 0, 10},   {10, 50, 5},  {7, 5, 7},     // 6.65 rounds to 7
        {40, 13, 35},  {10, 100, 0}, {10, 130, 0},  // more than whole protection heals nothing
        {10, -20, 10},  // a damaged save's negative protection costs no more than none
        {0, 0, 0},     {-5, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hazards::Cost(c.strength, c.protection), c.cost)
            << c.strength << " through " << c.protection;
}

TEST_F(ExpeditionTest, HazardsCostWhatTheWornArmourLeavesOpenAndProtectionFallsWithWear) {
    PlayerData::Data& hero = PlayerData::data;
    Place place = Quiet();
    // 5 of 100 covered leaves 40 x 0.95 = 38.
    place.hazards[kRadiation] = 40;
    // The starting balaclava and jacket: 2 + 3 against radiation.
    EXPECT_EQ(Expedition::HazardCosts(place, hero)[kRadiation], 38);
    // With the balaclava's 2 this makes 62, and 40 x 0.38 = 15.2 rounds down to 15.
    hero.body->radArmor = 60;
    hero.body->DurabilityControl(0);
    EXPECT_EQ(Expedition::HazardCosts(place, hero)[kRadiation], 15) << "62 of 100 covered";
    // The worn jacket's 30 and the balaclava's 2 cover 32, and 40 x 0.68 = 27.2 gives 27.
    hero.body->DurabilityControl(-70);  // 30: (30 + 20) % of 60 is 30
    EXPECT_EQ(Expedition::HazardCosts(place, hero)[kRadiation], 27);

    // Enough to outlive the loss of 27, so the case sees a plain return and not a death.
    hero.health = 50;
    const auto report = Go(place);
    EXPECT_EQ(report.hazardLoss[kRadiation], 27);
    EXPECT_EQ(hero.health, 23);
    EXPECT_EQ(hero.ReturnTime(), "08:15") << "30 + 45 minutes from 07:00";
    EXPECT_FALSE(report.died);
}

TEST_F(ExpeditionTest, FightsSpendTheFirstMagazineThenTheSecondAndWearWhatFired) {
    PlayerData::Data& hero = PlayerData::data;
    hero.health = 100;
    Place place = Quiet();
    // Equal least and most leave nothing to chance, so the numbers below hold whatever the seed
    // rolls.
    place.fightsMin = place.fightsMax = 2;
    place.cartridges = 2;
    place.damageMin = place.damageMax = 10;
    place.weaponWear = 3;
    place.armourWear = 5;
    // Two fights at 2 cartridges need exactly these 4. The first takes 2 from weaponOne; the
    // second takes its last one and the single one of weaponTwo. That is why wear of 3 a fight
    // leaves 94 and 97.
    hero.weaponOne->ammo_num = 3;
    hero.weaponTwo->ammo_num = 1;
    const int headBefore = hero.head->durability;

    const auto report = Go(place);
    EXPECT_EQ(report.cartridges, 4);
    EXPECT_EQ(hero.weaponOne->ammo_num, 0);
    EXPECT_EQ(hero.weaponTwo->ammo_num, 0);
    EXPECT_EQ(hero.weaponOne->durability, 94) << "fired in both fights";
    EXPECT_EQ(hero.weaponTwo->durability, 97) << "fired in the second only";
    EXPECT_EQ(hero.head->durability, headBefore - 10);
    EXPECT_EQ(hero.battles, 2);
    EXPECT_EQ(report.fightsUnarmed, 0);
    // 10 through 3 + 10 against mutants.
    EXPECT_EQ(report.fightLoss, 18);

    // Only health is restored; the magazines stay empty from the first run, which makes both
    // fights unarmed. The factor comes before the protection and the rounding: 40 x 0.87 = 34.8,
    // so 35 a fight, where 4 x 9 would give 36.
    hero.health = 100;
    const auto empty = Go(place);
    EXPECT_EQ(empty.cartridges, 0);
    EXPECT_EQ(empty.fightsUnarmed, 2);
    EXPECT_EQ(empty.fightLoss, 2 * 35) << "four times the blows with empty magazines";
    EXPECT_EQ(hero.battles, 4);
}

TEST_F(ExpeditionTest, LootGoesIntoTheBagAndWhatHasNoRoomIsLeftBehindWithNoNoticeOfItsOwn) {
    Place place = Quiet();
    place.loot = {{"head", 2}, {"medicines", 1}};
    const int before = ItemsInBag();
    const auto report = Go(place);
    ASSERT_EQ(report.found.size(), 3u);
    EXPECT_TRUE(report.leftBehind.empty());
    // Only the helmets are counted on to fill new slots; the medicine is left out of the sum, so
    // the check is a lower bound.
    EXPECT_GE(ItemsInBag(), before + 2) << "two helmets need slots of their own";
    EXPECT_GT(report.LootValue(), 0);

    // Every usable slot taken: a helmet cannot stay.
    for (const auto& slot : Bag().inventory)
        if (slot && !slot->item) slot->PutItem(*Storage().head.front());
    // Taken after the bag is filled, so that only notices raised by the next expedition can change
    // the count.
    const int notices = Notices();
    place.loot = {{"head", 3}};
    const auto full = Go(place);
    EXPECT_TRUE(full.found.empty());
    EXPECT_EQ(full.leftBehind.size(), 3u);
    EXPECT_EQ(Notices(), notices) << "the bag's own notice is not shown once per item";
}

TEST_F(ExpeditionTest, DeathCarriesTheHeroBackWithNothingFoundAndCountsIt) {
    PlayerData::Data& hero = PlayerData::data;
    Place place = Quiet();
    // Through the starting protection of 5 this would cost 475, far more than the hero has. The
    // reported loss is therefore cut to the 25 checked at the end, and he comes back with 1
    // health, not 0.
    place.hazards[kRadiation] = 500;
    place.loot = {{"body", 2}};
    place.exp = 100;
    const int items = ItemsInBag();
    const auto report = Go(place);
    EXPECT_TRUE(report.died);
    EXPECT_EQ(hero.health, 1);
    EXPECT_EQ(hero.deaths, 1);
    EXPECT_EQ(hero.exp, 0);
    EXPECT_TRUE(report.found.empty());
    EXPECT_EQ(ItemsInBag(), items);
    EXPECT_EQ(hero.ReturnTime(), "08:15") << "the time away passes all the same";
    EXPECT_EQ(report.hazardLoss[kRadiation], 25) << "what it could take";
}

TEST_F(ExpeditionTest, ExperienceRaisesLevelsAtTheBookThresholdsAndEachAddsPoints) {
    PlayerData::Data& hero = PlayerData::data;
    // Thresholds are totals, not steps: 130 passes both 40 and 120. Were the first 40 used up, the
    // 90 left would fall short of 120 and give one level. Three thresholds make level 4 the
    // highest.
    book.levels = {40, 120, 260};
    book.pointsPerLevel = 5;
    Place place = Quiet();
    place.exp = 130;
    EXPECT_EQ(Go(place).levels, 2);
    EXPECT_EQ(hero.level, 3);
    EXPECT_EQ(hero.points, 20);
    place.exp = 1000;
    EXPECT_EQ(Go(place).levels, 1) << "no level past the last threshold";
    EXPECT_EQ(hero.level, 4);
}

TEST_F(ExpeditionTest, GoingFromTheMapSavesTheSeedAndTheWholeResultAtOnce) {
    SceneObject* page = engine.GetScene().Find("Canvas/Pages/MapPage");
    // The page has to be active for a frame before its places are looked up and Go is called.
    page->SetActive(true);
    backend.Step();
    auto* map = page->GetComponent<ExpeditionMap>();
    ASSERT_NE(map, nullptr);
    ASSERT_GE(map->Book().places.size(), 6u);
    EXPECT_NE(page->FindChild("Places")->FindChild(map->Book().places.front().id), nullptr);
    PlayerData::data.health = 100;
    // An index into the book's places, so this is the third one. No frame is stepped before the
    // preferences are read, which is what proves the saving happens inside Go.
    map->Go(2);
    const auto seed = nlohmann::json::parse(engine.Prefs().GetString(ExpeditionMap::kSeedKey));
    EXPECT_EQ(seed.value("place", ""), map->Book().places[2].id);
    const auto saved = nlohmann::json::parse(engine.Prefs().GetString(PlayerData::kRecordKey));
    // The fallback of -1 makes a record without the field fail here.
    EXPECT_EQ(saved.value("health", -1), PlayerData::data.health);
    EXPECT_EQ(saved.value("battles", -1), PlayerData::data.battles);
    EXPECT_NE(engine.GetScene().Find("ReportWindow"), nullptr);
}
