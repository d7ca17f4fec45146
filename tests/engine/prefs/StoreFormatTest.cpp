// The store's format version and its generations: a file of today's format and one from before it was
// recorded both open with every key; a newer one is left alone; generations roll per kind and a
// damaged one is told apart without hiding the others.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "tests/engine/prefs/StoreFileTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs one statement on the file with SQLite itself, as another program would.
std::string Sql(const fs::path& file, const std::string& sql) {
    // The callback runs once per row and overwrites the result with that row's first column, so
    // the last row wins. NULL becomes an empty text, and a statement that yields no rows, such as
    // an UPDATE, leaves the result empty.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string result;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            // Zero tells SQLite to go on; any other value would abort the statement.
            return 0;
        },
        &result, nullptr);
    sqlite3_close(db);
    return result;
}

// Takes the scratch folder and the prefs.sqlite path from its base, so each test starts with no
// store file.
class StoreFormatTest : public StoreFileTest {};

TEST_F(StoreFormatTest, AStoreOfTheFirstFormatOpensWithEveryDocumentAndIsMarkedAsTheCurrentOne) {
    fs::copy_file(fs::path(PUSTOSH_FIXTURES) / "saves/version1.sqlite", file);
    // SQLite reports 0 for a file whose user_version was never set, which is how a store without a
    // recorded format is recognised here.
    ASSERT_EQ(Sql(file, "PRAGMA user_version"), "0") << "the fixture was saved before versions were kept";
    const KeysText::Keys expected = FirstFormatKeys();
    // Ends the test if reading the expected keys already reported a failure, so the store is not
    // compared with a half-read list.
    ASSERT_FALSE(HasFailure());
    {
        // The inner scope closes the store before the version is read back through a second
        // connection.
        Log::Capture log;
        PreferenceStore store(file);
        EXPECT_EQ(store.All(), expected);
        EXPECT_FALSE(store.NewerFormat());
        EXPECT_TRUE(store.Generations().empty());
        EXPECT_FALSE(log.Contains("PreferenceStore")) << "nothing to report for an older store";
    }
    EXPECT_EQ(Sql(file, "PRAGMA user_version"), std::to_string(PreferenceStore::kFormatVersion));
}

TEST_F(StoreFormatTest, AStoreOfANewerFormatIsNeverWrittenAndTheGamePlaysInMemory) {
    {
        PreferenceStore store(file);
        store.SetString("Hero", "{\"level\":9}");
    }
    // Only the version number is raised, by one; the document inside is still one that today's
    // code could read, so the refusal can come from the number alone.
    Sql(file, "PRAGMA user_version = " + std::to_string(PreferenceStore::kFormatVersion + 1));
    const std::string before = ReadFile(file);
    {
        Log::Capture log;
        PreferenceStore store(file);
        EXPECT_TRUE(store.NewerFormat());
        EXPECT_TRUE(log.Contains("newer version of the game"));
        EXPECT_FALSE(store.HasKey("Hero")) << "a new game, in memory";
        store.SetString("Hero", "{}");
        store.AddGeneration("tenMinutes", 1, 6);
        // Asks for a write outright, so the unchanged file shows a refusal and not merely that no
        // frame ended.
        store.WriteOut();
        EXPECT_EQ(store.GetString("Hero"), "{}");
    }
    // Compared once the store is destroyed, so a write made while closing would show as well.
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_TRUE(fs::exists(file)) << "not moved aside either";
}

TEST_F(StoreFormatTest, GenerationsRollPerKindInOneCommitEachAndOutliveTheKeys) {
    {
        PreferenceStore store(file);
        for (int i = 1; i <= 8; ++i) {
            store.SetString("Hero", "{\"level\":" + std::to_string(i) + "}");
            store.AddGeneration("tenMinutes", 1000 + i, 6);
            if (i % 4 == 0) store.AddGeneration("day", 2000 + i, 7);
            // Read after the edits and before the frame ends: the key, the new generation and the
            // dropping of old ones must add exactly one commit, also at 4 and 8, where two kinds
            // are added.
            const std::uint64_t commits = store.Commits();
            store.EndFrame();
            EXPECT_EQ(store.Commits(), commits + 1);
        }
        store.DeleteAll();
        store.EndFrame();
    }
    // Opened anew, so the list comes from the file and not from the first store's memory.
    PreferenceStore store(file);
    const auto generations = store.Generations();
    ASSERT_EQ(generations.size(), 8u) << "six of the last hour, two days";
    std::vector<std::string> seen;
    for (const auto& g : generations) {
        ASSERT_TRUE(g.keys) << g.damage;
        seen.push_back(g.kind + " " + std::to_string(g.savedAt) + " " + g.keys->at("Hero"));
    }
    // Newest means last added, not largest savedAt: 2004 stands after 1005. In frame 4 tenMinutes
    // was added before day, so reversed it is day 2004, then tenMinutes 1004. Of the ten-minute
    // ones 1001 and 1002 fell to the limit of 6; two days stay under 7.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"day 2008 {\"level\":8}", "tenMinutes 1008 {\"level\":8}",
                                        "tenMinutes 1007 {\"level\":7}", "tenMinutes 1006 {\"level\":6}",
                                        "tenMinutes 1005 {\"level\":5}", "day 2004 {\"level\":4}",
                                        "tenMinutes 1004 {\"level\":4}", "tenMinutes 1003 {\"level\":3}"}));
}

TEST_F(StoreFormatTest, ADamagedGenerationIsListedAsDamagedBesideWholeOnes) {
    {
        PreferenceStore store(file);
        store.SetString("Hero", "{\"level\":1}");
        store.AddGeneration("day", 1, 7);
        store.SetString("Hero", "{\"level\":2}");
        store.AddGeneration("day", 2, 7);
        store.SetString("Hero", "{\"level\":3}");
        store.AddGeneration("day", 3, 7);
    }
    // One flipped digit, one text cut short: both are found out.
    Sql(file, "UPDATE generations SET keys = replace(keys, 'level\\\":2', 'level\\\":7') WHERE savedAt = 2");
    Sql(file, "UPDATE generations SET keys = substr(keys, 1, 5) WHERE savedAt = 1");
    PreferenceStore store(file);
    // Newest first, so index 0 is savedAt 3, untouched; 1 is the flipped digit, still well-formed
    // text that only the checksum gives away; 2 is the one cut to five characters.
    const auto generations = store.Generations();
    ASSERT_EQ(generations.size(), 3u);
    ASSERT_TRUE(generations[0].keys);
    EXPECT_EQ(generations[0].keys->at("Hero"), "{\"level\":3}");
    EXPECT_FALSE(generations[1].keys);
    EXPECT_NE(generations[1].damage.find("checksum"), std::string::npos);
    EXPECT_FALSE(generations[2].keys);
}

TEST_F(StoreFormatTest, ReplacingEveryKeyLandsWhole) {
    PreferenceStore store(file);
    store.SetString("Hero", "old");
    store.SetString("Slot1", "old");
    store.EndFrame();
    // Added in the same frame but before the replacement, so it must hold the old documents.
    store.AddGeneration("replaced", 5, 3);
    // Slot1 is not in the new set and has to vanish: this replaces the keys and does not merge
    // them.
    store.ReplaceAll({{"Hero", "new"}, {"Slot2", "new"}});
    store.EndFrame();
    EXPECT_EQ(store.All(), (KeysText::Keys{{"Hero", "new"}, {"Slot2", "new"}}));
    ASSERT_EQ(store.Generations().size(), 1u);
    EXPECT_EQ(store.Generations()[0].keys, (KeysText::Keys{{"Hero", "old"}, {"Slot1", "old"}}));
}

}  // namespace
}  // namespace engine
