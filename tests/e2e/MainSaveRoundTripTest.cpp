// The shipped main scene played twice in fresh processes: a drag in the bag, a quit, and a second
// start that comes back to exactly the saved game.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <fstream>
#include <map>

#include "tests/e2e/PustoshProcess.h"
#include "tests/engine/services/ScratchFolder.h"

namespace {

class MainSaveRoundTripTest : public ::testing::Test {
protected:
    PustoshOutcome Play(const std::string& script) {
        const auto file = scratch / "script.txt";
        std::ofstream(file) << script;
        return RunPustosh("--headless --data-dir '" + (scratch / "data").string() + "' --assets '" +
                          std::string(PUSTOSH_ASSETS) + "' --scene Main --script '" + file.string() + "'");
    }

    // Every key and value of the saved game, read straight from the file.
    std::map<std::string, std::string> Store() const {
        std::map<std::string, std::string> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((scratch / "data" / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &s, nullptr);
            while (s && sqlite3_step(s) == SQLITE_ROW)
                out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return out;
    }

    engine::ScratchFolder scratch;
};

}  // namespace

TEST_F(MainSaveRoundTripTest, QuitAndStartAgainGiveTheSameRecordWornItemsAndSlots) {
    const auto first = Play(
        "frames 2\n"
        "drag Canvas/Inventory/Slot3 Canvas/Inventory/Slot10\n"
        "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto saved = Store();
    for (const char* key : {"Hero", "HeroWeaponOne", "HeroWeaponTwo", "HeroHead", "HeroBody", "HeroBackpack"})
        EXPECT_EQ(saved.count(key), 1u) << key;
    ASSERT_EQ(saved.count("Slot10"), 1u);
    EXPECT_NE(saved.at("Slot10").find("\"types\":\"Consumables\""), std::string::npos);
    EXPECT_EQ(saved.count("Slot3"), 0u) << "the slot dragged from is empty";

    const auto second = Play("frames 3\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Store(), saved) << "the second start restored and saved exactly the same game";
}
