// The save file's text and its way in and out of the data folder: what the game writes it reads back;
// a file of another game, of no version, of a newer version or with keys that are not texts is refused;
// a file is replaced whole, and a missing or oversized one is refused unread.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/FileExchange.h"
#include "state/SaveFile.h"
#include "tests/engine/services/ScratchFolder.h"

namespace {

TEST(SaveFileTest, AFileReadsBackAsWrittenAndOthersAreRefused) {
    const engine::KeysText::Keys keys{{"Hero", "{\"level\":2}"}, {"Slot1", "{\"types\":\"Stuff\"}"}};
    std::string error;
    EXPECT_EQ(SaveFile::Read(SaveFile::Write(keys, 1766664000), error), keys) << error;

    const std::string newer = std::to_string(engine::PreferenceStore::kFormatVersion + 1);
    const std::pair<std::string, const char*> refused[] = {
        {"{\"game\":\"Pustosh\",\"version\":2,\"keys\":", nullptr},  // cut short
        {"[1,2]", "not a saved game"},
        {"{\"game\":\"Other\",\"version\":2,\"keys\":{}}", "not a saved game"},
        {"{\"game\":\"Pustosh\",\"keys\":{}}", "no save format"},
        {"{\"game\":\"Pustosh\",\"version\":\"2\",\"keys\":{}}", "no save format"},
        {"{\"game\":\"Pustosh\",\"version\":" + newer + ",\"keys\":{}}", "newer version"},
        {"{\"game\":\"Pustosh\",\"version\":2}", "no keys"},
        {"{\"game\":\"Pustosh\",\"version\":2,\"keys\":{\"Hero\":{\"level\":2}}}", "holds no text"},
    };
    for (const auto& [text, why] : refused) {
        SCOPED_TRACE(text);
        error.clear();
        EXPECT_FALSE(SaveFile::Read(text, error));
        EXPECT_FALSE(error.empty());
        if (why) {
            EXPECT_NE(error.find(why), std::string::npos) << error;
        }
    }
}

TEST(SaveFileTest, TheDataFolderWayReplacesAFileWholeAndRefusesWhatItCannotRead) {
    engine::ScratchFolder folder;
    engine::FileExchange exchange;
    exchange.SetFolder(folder.Path());
    std::string error;
    ASSERT_TRUE(exchange.Offer("save.json", "first", error)) << error;
    const auto where = exchange.Offer("save.json", "second", error);
    ASSERT_TRUE(where) << error;
    EXPECT_EQ(*where, (folder / "save.json").string());
    EXPECT_FALSE(std::filesystem::exists(folder / "save.json.partial"));

    std::optional<std::string> taken;
    std::string why;
    const auto take = [&](const std::string& name) {
        taken.reset();
        why.clear();
        exchange.Ask(name, [&](std::optional<std::string> text, const std::string& reason) {
            taken = std::move(text);
            why = reason;
        });
    };
    take("save.json");
    EXPECT_EQ(taken, "second");
    take("missing.json");
    EXPECT_FALSE(taken);
    EXPECT_NE(why.find("missing.json"), std::string::npos);
    std::ofstream(folder / "huge.json") << std::string(engine::FileExchange::kMaxBytes + 1, ' ');
    take("huge.json");
    EXPECT_FALSE(taken);
    EXPECT_NE(why.find("too large"), std::string::npos);

    engine::FileExchange nowhere;
    EXPECT_FALSE(nowhere.Offer("save.json", "text", error)) << "no data folder";
}

}  // namespace
