// Saved games damaged the ways a phone, a crash or a player with an editor damage them. Each starts the
// real game on its data folder: no crash, the log says what was wrong, the damaged text is kept aside,
// and the game plays on and saves a whole game again.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/prefs/PreferenceStore.h"
#include "tests/e2e/Playthrough.h"
#include "tests/reliability/Holdings.h"

namespace {

namespace fs = std::filesystem;

// A new game, saved at quit: the undamaged save each case starts from.
std::map<std::string, std::string> NewGame(Playthrough& game) {
    const auto run = game.Play("frames 3\nquit\n", "Main");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return game.Store();
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what << " in " << text;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct HostileSave {
    const char* name;
    // The key whose text is damaged; empty when the damage is not to one document.
    const char* key;
    // Turns the saved text under `key` into the damaged one.
    std::function<std::string(const std::string&)> damage;
    const char* logged;  // what the log must say, if anything
    bool keptAside;      // the damaged text is kept under the key followed by ".damaged"
};

const HostileSave kCases[] = {
    {"truncated record", "Hero", [](const std::string& t) { return t.substr(0, t.size() / 2); },
     "\"Hero\" cannot be restored", true},
    {"wrong type in the record", "Hero",
     [](const std::string& t) { return Replaced(t, "\"rubles\":", "\"rubles\":\"много\",\"x\":"); },
     "\"Hero\" cannot be restored", true},
    {"unknown item kind", "Slot1",
     [](const std::string& t) { return Replaced(t, "\"types\":\"Ammo\"", "\"types\":\"Dragon\""); },
     "no item kind is called \"Dragon\"", true},
    {"number beyond a double", "Slot2",
     [](const std::string& t) { return Replaced(t, "\"price\":", "\"price\":1e400,\"y\":"); },
     "\"Slot2\" cannot be restored", true},
    {"whole number beyond its range", "HeroHead",
     [](const std::string& t) { return Replaced(t, "\"price\":", "\"price\":99999999999,\"y\":"); },
     "\"HeroHead\" cannot be restored", true},
    {"negative stack", "Slot3",
     [](const std::string& t) { return Replaced(t, "\"stack\":", "\"stack\":-5,\"z\":"); },
     "a stack of -5 units", true},
    {"missing equipment key", "HeroBody", nullptr, "\"HeroBody\" is missing", false},
    // Pictures are asked for by name: a name that climbs out of the asset folder must reach nothing.
    {"item name leading out of the asset folder", "Slot5",
     [](const std::string& t) {
         return Replaced(t, "\"nameRus\":", "\"nameRus\":\"../../../../etc/passwd\",\"w\":");
     },
     "refused a path outside the asset folder", false},
    {"avatar leading out of the asset folder", "Hero",
     [](const std::string& t) {
         return Replaced(t, "\"player_avatar\":", "\"player_avatar\":\"../../../../etc/passwd\",\"w\":");
     },
     "refused a path outside the asset folder", false},
};

void PrintTo(const HostileSave& c, std::ostream* os) {
    *os << c.name;
}

class HostileSaveTest : public ::testing::TestWithParam<HostileSave> {};

TEST_P(HostileSaveTest, StartsLogsKeepsTheDamageAsideAndPlaysOn) {
    const HostileSave& c = GetParam();
    Playthrough game;
    const auto saved = NewGame(game);
    ASSERT_EQ(saved.count(c.key), 1u) << c.key;
    const std::string damaged = c.damage ? c.damage(saved.at(c.key)) : "";
    {
        engine::PreferenceStore prefs(game.DataDir() / "prefs.sqlite");
        if (c.damage)
            prefs.SetString(c.key, damaged);
        else
            prefs.DeleteKey(c.key);
    }

    const auto run =
        game.Play("frames 3\ndrag Canvas/Inventory/Slot4 Canvas/Inventory/Slot20\nwait 1.5\nquit\n", "Main");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    if (c.logged) {
        EXPECT_NE(ReadFile(game.DataDir() / "pustosh.log").find(c.logged), std::string::npos) << run.output;
    }

    auto after = game.Store();
    const std::string aside = std::string(c.key) + ".damaged";
    if (c.keptAside) {
        EXPECT_EQ(after[aside], damaged);
        after.erase(aside);
    } else {
        EXPECT_EQ(after.count(aside), 0u);
    }
    EXPECT_EQ(Holdings::Of(after).problems, std::vector<std::string>{}) << "a whole game was saved again";
    EXPECT_EQ(after.count("Slot20"), 1u) << "the drag after the start was played and saved";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileSaveTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

TEST(HostileSaveTest, ADamagedDatabaseIsMovedAsideAndANewGameStarts) {
    Playthrough game;
    NewGame(game);
    const fs::path file = game.DataDir() / "prefs.sqlite";
    for (const char* companion : {"-wal", "-shm"})
        fs::remove(fs::path(file.string() + companion));
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 200u);
    for (std::size_t i = 100; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    const auto run = game.Play("frames 3\nwait 1.5\nquit\n", "Main");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(ReadFile(game.DataDir() / "pustosh.log").find("is damaged"), std::string::npos) << run.output;
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(game.DataDir()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-") &&
            !entry.path().filename().string().ends_with("-shm") &&
            !entry.path().filename().string().ends_with("-wal")) {
            ++aside;
            EXPECT_EQ(ReadFile(entry.path()), bytes) << "kept as it was found";
        }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(Holdings::Of(game.Store()).problems, std::vector<std::string>{}) << "a new game was saved";
}

}  // namespace
