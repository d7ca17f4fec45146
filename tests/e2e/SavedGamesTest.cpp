// Earlier saves and save files as a player uses them, by taps on the real game: a generation loads from
// the start screen after asking, and a game exported from the settings comes back after a new game.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "state/SaveFile.h"
#include "tests/e2e/Playthrough.h"

namespace {
const std::string kNewGame = "frames 2\ntap Canvas/Menu/NewGame\nframes 5\n";
const std::string kBuy =
    "tap Canvas/Tabs/TraderTab\nframes 3\ntap Trader/Panel/Offers/Offer1\nframes 3\n"
    "tap TradeWindow/Panel/BuyButton\nframes 3\ntap TradeWindow/Panel/CloseButton\nwait 1.2\n";
const std::string kYes = "frames 12\ntap ConfirmWindow/Panel/Answers/Yes\nframes 5\n";
}  // namespace

TEST(SavedGamesTest, TheDaysGenerationLoadsFromTheStartScreenAfterAsking) {
    Playthrough game;
    // The day's generation is kept two seconds in; the purchase after it changes the live game.
    ASSERT_EQ(game.Play(kNewGame + "wait 2.5\n" + kBuy + "quit\n").exitCode, 0);
    const auto bought = game.Saved("Hero");
    ASSERT_LT(bought.value("rubles", 0), 2000000);

    const std::string openRow = "frames 2\ntap Canvas/Menu/Load\nframes 12\ntap LoadPanel/Row1\n";
    auto asked = game.Play(openRow +
                           "frames 12\nscreenshot load-ask.png\ntap ConfirmWindow/Panel/Answers/No\n"
                           "frames 5\nquit\n");
    ASSERT_EQ(asked.exitCode, 0) << asked.output;
    EXPECT_EQ(game.Saved("Hero"), bought) << "no, and nothing changed";

    auto loaded = game.Play(openRow + kYes + "tap Canvas/Tabs/MapTab\nquit\n");
    ASSERT_EQ(loaded.exitCode, 0) << loaded.output << " (the map tab is on the main screen only)";
    EXPECT_EQ(game.Saved("Hero").value("rubles", 0), 2000000) << "the game as it was before the purchase";

    // The game it replaced is now a generation of its own, and loads back the same way.
    loaded = game.Play(openRow + kYes + "quit\n");
    ASSERT_EQ(loaded.exitCode, 0) << loaded.output;
    EXPECT_EQ(game.Saved("Hero").value("rubles", 0), bought.value("rubles", 0));
}

TEST(SavedGamesTest, AGameExportedFromTheSettingsComesBackAfterANewGame) {
    Playthrough game;
    const std::string settings = "tap Canvas/SettingsButton\nframes 12\n";
    ASSERT_EQ(game.Play(kNewGame + kBuy + settings + "tap Canvas/Settings/Export\nframes 3\nquit\n").exitCode,
              0);
    std::ifstream file(game.DataDir() / "pustosh-save.json", std::ios::binary);
    std::string error;
    const auto exported = SaveFile::Read(std::string(std::istreambuf_iterator<char>(file), {}), error);
    ASSERT_TRUE(exported) << error;
    ASSERT_LT(nlohmann::json::parse(exported->at("Hero")).value("rubles", 0), 2000000)
        << "the purchase is in the file";

    ASSERT_EQ(game.Play(kNewGame + kYes + "wait 1.2\nquit\n").exitCode, 0);
    ASSERT_EQ(game.Saved("Hero").value("rubles", 0), 2000000) << "a new game";

    const auto imported =
        game.Play("frames 2\ntap Canvas/Menu/Continue\nframes 5\n" + settings +
                  "tap Canvas/Settings/Import\nframes 12\nscreenshot import-ask.png\n" + kYes + "quit\n");
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    // Played again since: every item as exported, though a bought one has filled in its window since.
    const auto store = game.Store();
    ASSERT_EQ(store.size(), exported->size());
    EXPECT_EQ(store.at("Hero"), exported->at("Hero"));
    for (const auto& [key, text] : *exported) {
        const auto saved = nlohmann::json::parse(store.at(key));
        const auto before = nlohmann::json::parse(text);
        EXPECT_EQ(saved.value("nameRus", ""), before.value("nameRus", "")) << key;
        EXPECT_EQ(saved.value("stack", 0), before.value("stack", 0)) << key;
    }
}
