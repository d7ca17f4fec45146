/*
 * Exercises the player record without a bag: its saved document, worn places, health, clock and
 * the link to the top bar. The tests work on the one global record, which a guard resets around
 * each of them, and tables of cases set its fields, call one method and compare the result. Sounds
 * are observed through the captured log, so a test that counts them clears it before each case.
 * The last test goes through the scene loader instead, with a scene written to a scratch folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/JsonObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Log.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "screens/HeroTopInfo.h"
#include "state/PlayerData.h"
#include "tests/engine/services/ScratchFolder.h"
#include "tests/state/RecordGuard.h"

using namespace engine;

namespace {

// No sound manager in these scenes: each request for "hit_5" shows as the one line that says so.
class PlayerDataTest : public ::testing::Test {
protected:
    int HitSounds() const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.find("\"hit_5\"") != std::string::npos) ++n;
        return n;
    }

    template <class T>
    T& Make() {
        return engine.GetScene().CreateObject("item").AddComponent<T>();
    }

    Engine engine;
    RecordGuard record;
    Log::Capture log;
    // A reference to the global, so assigning a fresh Data to it resets the record the game code
    // uses.
    PlayerData::Data& data = PlayerData::data;
};

}  // namespace

// The exact text fixes the names, order and number format of the saved fields. `language` and
// `trading` are checked apart because the document does not hold them. In `time`, y is the hour
// and z the minute, hence "07:00".
TEST_F(PlayerDataTest, FreshRecordDocumentHoldsEveryDefaultInDeclarationOrder) {
    EXPECT_EQ(JsonObject::Write(data),
              R"({"health":25,"maxHealth":100,"energy":100,"maxEnergy":100,"hungry":100,"thirst":100,)"
              R"("weight":0.0,"maxWeight":20.0,"rubles":2000000,"rads":0,"flames":0,"electro":0,)"
              R"("chemistry":0,"psi":0,"def_rads":0,"def_flames":0,"def_electro":0,"def_chemistry":0,)"
              R"("def_psi":0,"def_mut":0,"def_armor":0,"player_name":"DORVATSKILIN","player_avatar":"hero1",)"
              R"("player_proff":"сталкер","player_proff_e":"stalker","player_karma":"неизвестен",)"
              R"("time":{"x":1.0,"y":7.0,"z":0.0},"battles":0,"deaths":0,"level":1,"exp":0,"points":10,)"
              R"("traderRubles":1000000,"radioEnergy":45})");
    EXPECT_EQ(data.language, "RUS");
    EXPECT_FALSE(data.trading);
    EXPECT_EQ(data.ReturnTime(), "07:00");
}

TEST_F(PlayerDataTest, RecordDocumentReadBackOverwritesTheSameRecord) {
    data.health = 60;
    data.player_name = "Меченый";
    data.time = {3, 23, 59};
    const std::string text = JsonObject::Write(data);

    data = PlayerData::Data{};
    // What the document does not hold stays as the running game set it.
    data.language = "ENG";
    data.trading = true;
    ASSERT_TRUE(JsonObject::Overwrite(data, text, "the record"));
    EXPECT_EQ(JsonObject::Write(data), text);
    EXPECT_EQ(data.language, "ENG");
    EXPECT_TRUE(data.trading);
}

TEST_F(PlayerDataTest, TheFiveWornPlacesComeInTheSavedOrderAndOnlyTheirItemsAreWorn) {
    std::string order;
    // The places are visited although nothing is worn yet, so a callback must be ready for an
    // empty one.
    data.ForEachWorn([&order](PlayerData::Data::Place place, const auto&) {
        order += PlayerData::Data::NameOf(place);
        order += ' ';
    });
    EXPECT_EQ(order, "WeaponOne WeaponTwo Head Body Backpack ");
    EXPECT_EQ(data.BagCapacity(), 0) << "no backpack, no usable slot";

    data.weaponOne = &Make<WeaponOne>();
    data.weaponTwo = &Make<WeaponTwo>();
    data.head = &Make<Head>();
    data.body = &Make<Body>();
    Backpack& backpack = Make<Backpack>();
    backpack.slotsCount = 12;
    data.backpack = &backpack;
    const Head& inTheBag = Make<Head>();

    data.ForEachWorn([this](PlayerData::Data::Place place, const auto& worn) {
        EXPECT_TRUE(data.IsWorn(*worn)) << PlayerData::Data::NameOf(place);
    });
    EXPECT_FALSE(data.IsWorn(inTheBag));
    EXPECT_EQ(data.BagCapacity(), 12);
}

TEST_F(PlayerDataTest, HealthControlWarnsOnTheSumBeforeClamping) {
    struct Case {
        int health;
        int maxHealth;
        int d;
        int expected;
        bool sound;
    };
    // The warning sounds for sums of 6, 7, 10, 12 and 14 and not for 5 or 15. It looks at the sum
    // and not the result: 3 + 9 = 12 warns although health is capped at 10, and 20 - 30 = -10 ends
    // at 0 silently. The last two sums do not fit an int, so they must not be formed in one.
    const Case cases[] = {
        {10, 100, 0, 10, true},
        {5, 100, 0, 5, false},
        {15, 100, 0, 15, false},
        {20, 100, -30, 0, false},
        {95, 100, 10, 100, false},
        {2, 100, 5, 7, true},
        {3, 10, 9, 10, true},
        {20, 100, -14, 6, true},
        {20, 100, -6, 14, true},
        {1, 100, 2147483647, 100, false},
        {-5, 100, -2147483647, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " + " << c.d << " of " << c.maxHealth);
        log.Clear();
        data.health = c.health;
        data.maxHealth = c.maxHealth;
        data.HealthControl(c.d);
        EXPECT_EQ(data.health, c.expected);
        EXPECT_EQ(HitSounds(), c.sound ? 1 : 0);
    }
}

TEST_F(PlayerDataTest, ClockRollsMinutesIntoHoursAndHoursIntoDays) {
    struct Case {
        Vec3 start;
        int minutes;
        Vec3 expected;
    };
    // Minutes carry into hours and hours into days: 22:10 plus 150 minutes is 24:40, which becomes
    // 0:40 on day 2. Zero or negative minutes leave the clock alone; it does not run backwards.
    const Case cases[] = {
        {{1, 23, 59}, 1, {2, 0, 0}}, {{1, 7, 0}, 61, {1, 8, 1}},        {{1, 7, 0}, 0, {1, 7, 0}},
        {{1, 7, 0}, -5, {1, 7, 0}},  {{4, 7, 30}, 24 * 60, {5, 7, 30}}, {{1, 22, 10}, 150, {2, 0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minutes << " minutes");
        data.time = c.start;
        data.GetTime(c.minutes);
        EXPECT_EQ(data.time, c.expected);
    }
}

TEST_F(PlayerDataTest, ReturnTimePadsHourAndMinuteBelowTen) {
    struct Case {
        float hour;
        float minute;
        const char* text;
    };
    // Hour and minute are floats, and converting 1e20 to an int is undefined in C++, so such
    // values are capped at 1000000000 first.
    const Case cases[] = {
        {7, 0, "07:00"},
        {9, 5, "09:05"},
        {23, 59, "23:59"},
        {10, 9, "10:09"},
        {0, 0, "00:00"},
        {10, 10, "10:10"},
        {1e20f, 1e20f, "1000000000:1000000000"},  // a damaged save: defined, and no crash
    };
    for (const Case& c : cases) {
        data.time = {12, c.hour, c.minute};
        EXPECT_EQ(data.ReturnTime(), c.text);
    }
}

// "Hero" points at an object with a HeroTopInfo and "Stray" at one with a Label. The single
// problem names Stray, so the other link was accepted, yet that one bad link is enough for the
// load to return null.
TEST_F(PlayerDataTest, TheTopBarBindsOnlyToAnObjectCarryingTheTopBar) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / "scenes/Hero.json") << R"({"objects": [
        {"name": "TopBar", "components": [{"class": "HeroTopInfo"}]},
        {"name": "Plain", "components": [{"class": "Label"}]},
        {"name": "Hero", "components": [{"class": "PlayerData", "heroTopInfo": "TopBar"}]},
        {"name": "Stray", "components": [{"class": "PlayerData", "heroTopInfo": "Plain"}]}]})";
    std::vector<std::string> problems;
    EXPECT_EQ(SceneLoader(folder.Path()).Load(engine, "Hero", problems), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Stray"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("no component of the expected class"), std::string::npos) << problems[0];
}
