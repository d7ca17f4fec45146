// Whole saved games checked before they are played, and the generations kept of them: the store of
// today's game passes, a game that would not restore whole is refused with nothing changed, the game a
// load replaces is kept, and a damaged generation never loads.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "state/SaveGenerations.h"
#include "state/SavedGame.h"
#include "tests/engine/prefs/StoreFileTest.h"

using namespace engine;

namespace {

// Every test starts with an engine of its own whose store holds no game yet, so a test that needs
// one puts it there with Play first.
class SaveGenerationsTest : public ::testing::Test {
protected:
    // Swaps the store's whole set of keys and writes it out, without checking it and without
    // keeping a generation of what was there. That is how a damaged game can be put in play below.
    void Play(const KeysText::Keys& keys) {
        prefs.ReplaceAll(keys);
        prefs.WriteOut();
    }

    // Must stay declared above prefs: members are initialised in the order of declaration, and
    // prefs is bound to this engine's store.
    Engine engine;
    Log::Capture log;
    PreferenceStore& prefs = engine.Prefs();
    const KeysText::Keys today = StoreFileTest::FirstFormatKeys();
};

TEST_F(SaveGenerationsTest, TodaysGameChecksWholeWithItsLevelAndMoney) {
    const auto checked = SavedGame::Check(today);
    // The streamed front() runs only when the expectation fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(checked.problems.empty()) << checked.problems.front();
    EXPECT_EQ(checked.level, 1);
    EXPECT_EQ(checked.rubles, 1995500);
}

TEST_F(SaveGenerationsTest, AGameThatWouldNotRestoreWholeIsRefusedNamingTheKey) {
    struct Case {
        const char* name;
        std::string key;
        std::string text;  // empty: the key is taken out
        const char* problem;
    };
    // Each case spoils a single key of an otherwise good game. The last one asks for 1e400, while
    // the largest double is about 1.8e308.
    const Case cases[] = {
        {"no record", "Hero", "", "no hero's record"},
        {"record not JSON", "Hero", "{\"level\":", "\"Hero\""},
        {"record of a wrong type", "Hero", "{\"rubles\":\"many\"}", "\"Hero\""},
        {"a slot of no kind", "Slot7", "{\"types\":\"Jead\"}", "\"Slot7\""},
        {"a negative stack", "Slot3", "{\"types\":\"Ammo\",\"stack\":-4}", "\"Slot3\""},
        {"a worn item of another kind", "HeroHead", "{\"types\":\"Body\"}", "\"HeroHead\""},
        {"a number beyond a double", "Slot1", "{\"types\":\"Stuff\",\"price\":1e400}", "\"Slot1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, or the faults would add up and the count of one below would
        // fail from the second case on.
        KeysText::Keys keys = today;
        if (c.text.empty())
            keys.erase(c.key);
        else
            keys[c.key] = c.text;
        const auto problems = SavedGame::Check(keys).problems;
        // Fatal on purpose: problems[0] may be read only once the list is known to hold an entry.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    // What a start reads past is no reason to refuse.
    KeysText::Keys kept = today;
    // A suffixed key does not count as the slot itself: Slot4 is still whole, so the broken text
    // beside it is no problem.
    kept["Slot4.damaged"] = "{broken";
    kept["SomethingElse"] = "not JSON at all";
    EXPECT_TRUE(SavedGame::Check(kept).problems.empty());
}

TEST_F(SaveGenerationsTest, ReplacingKeepsTheReplacedGameAndARefusalChangesNothing) {
    Play(today);
    // The other game changes one key and lacks another, so comparing it with All() shows that
    // Replace also removes keys the new game does not have, instead of merging the two.
    KeysText::Keys other = today;
    other["Hero"] = "{\"level\":5,\"rubles\":70}";
    other.erase("Slot20");
    EXPECT_TRUE(SaveGenerations::Replace(prefs, other, 100).empty());
    EXPECT_EQ(prefs.All(), other);
    auto list = SaveGenerations::List(prefs);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, SaveGenerations::kReplaced);
    // The generation holds the money of the game that was replaced, not the 70 rubles of the one
    // put in its place.
    EXPECT_EQ(list[0].rubles, 1995500);

    KeysText::Keys broken = today;
    broken["Slot2"] = "{\"types\":\"Nothing\"}";
    // Counted before the refused call: equal keys alone would not show that nothing was written,
    // an unchanged commit count does.
    const std::uint64_t commits = prefs.Commits();
    EXPECT_FALSE(SaveGenerations::Replace(prefs, broken, 200).empty());
    EXPECT_EQ(prefs.All(), other);
    EXPECT_EQ(prefs.Commits(), commits);

    // Loading the kept one brings today's game back and keeps the one it replaced.
    EXPECT_TRUE(SaveGenerations::Load(prefs, list[0].id, 300).empty());
    EXPECT_EQ(prefs.All(), today);
    list = SaveGenerations::List(prefs);
    // Loading does not use up the generation it loads: that one stays, and the level 5 game it
    // replaced joins it at the front, newest first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].level, 5);
}

TEST_F(SaveGenerationsTest, ADamagedGenerationIsListedAsSuchAndNeverLoadsWhileTheOthersDo) {
    Play(today);
    SaveGenerations::Keep(prefs, SaveGenerations::kTenMinutes, 10);
    KeysText::Keys bad = today;
    // A word where a number belongs. Keep accepts the game all the same, and the damage shows when
    // the generations are listed.
    bad["Slot6"] = "{\"types\":\"Head\",\"durability\":\"worn\"}";
    Play(bad);
    SaveGenerations::Keep(prefs, SaveGenerations::kTenMinutes, 20);
    const auto list = SaveGenerations::List(prefs);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0].damage.find("Slot6"), std::string::npos);
    EXPECT_TRUE(list[1].damage.empty());

    EXPECT_FALSE(SaveGenerations::Load(prefs, list[0].id, 30).empty());
    EXPECT_EQ(prefs.All(), bad);
    // The game in play is itself damaged here, and that does not stop a good generation from
    // replacing it.
    EXPECT_TRUE(SaveGenerations::Load(prefs, list[1].id, 30).empty());
    EXPECT_EQ(prefs.All(), today);
    EXPECT_FALSE(SaveGenerations::Load(prefs, 999, 30).empty()) << "a generation that is gone";
}

TEST_F(SaveGenerationsTest, OneDailyGenerationADayAndNoneWithoutASavedGame) {
    SaveGenerations::KeepDaily(prefs, 1000);
    EXPECT_TRUE(prefs.Generations().empty()) << "nothing saved yet";
    Play(today);
    const std::int64_t noon = 1766664000;  // 25.12.2026, 12:00 UTC: the same day from UTC-11 to UTC+11
    SaveGenerations::KeepDaily(prefs, noon);
    SaveGenerations::KeepDaily(prefs, noon + 60);
    EXPECT_EQ(prefs.Generations().size(), 1u);
    // With the first day this makes nine daily generations, of which seven stay: days 0 and 1 are
    // dropped, days 2 to 8 remain, newest at the front.
    for (int day = 1; day <= 8; ++day)
        SaveGenerations::KeepDaily(prefs, noon + day * 86400);
    const auto list = prefs.Generations();
    ASSERT_EQ(list.size(), 7u) << "a week";
    EXPECT_EQ(list.front().savedAt, noon + 8 * 86400);
    EXPECT_EQ(list.back().savedAt, noon + 2 * 86400);
}

}  // namespace
