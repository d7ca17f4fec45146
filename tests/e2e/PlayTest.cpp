// A new game played by taps and drags as a player would, each case in a fresh data folder, and the saved
// store read afterwards: putting on armour, reloading, medicine, dragging, trading and repairing.
#include <gtest/gtest.h>

#include "tests/e2e/Playthrough.h"

namespace {

// From the start screen into a new game, its first frames played; over a saved game it asks first.
const std::string kNewGame = "frames 2\ntap Canvas/Menu/NewGame\nframes 5\n";
const std::string kNewGameOverASavedOne =
    "frames 2\ntap Canvas/Menu/NewGame\nframes 12\ntap ConfirmWindow/Panel/Answers/Yes\nframes 5\n";

class PlayTest : public ::testing::Test {
protected:
    // Plays the steps after a new game and quits; the run must end well.
    void Play(const std::string& steps, const std::string& options = "") {
        const std::string& newGame = Saved("Hero").is_null() ? kNewGame : kNewGameOverASavedOne;
        const auto run = game.Play(newGame + steps + "quit\n", "Start", "1280x720", options);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    nlohmann::json Saved(const std::string& key) const { return game.Saved(key); }
    std::string NameIn(const std::string& key) const {
        const auto doc = Saved(key);
        return doc.is_object() ? doc.value("nameRus", "") : "";
    }

    Playthrough game;
};

}  // namespace

TEST_F(PlayTest, PuttingOnHeadArmourFromTheBagSendsTheOldOneToTheFirstFreeSlot) {
    Play("tap Canvas/Inventory/Slot6\nframes 3\ntap HeadWindow/Panel/Use\nwait 0.05\n");
    EXPECT_EQ(NameIn("HeroHead"), "Противогаз");
    EXPECT_EQ(NameIn("Slot6"), "Балаклава") << "the slot the mask left is the first free one";
}

TEST_F(PlayTest, ReloadingTheWornRifleDrawsFromTheCartridgeStack) {
    Play("tap Canvas/Pages/Equipment/WeaponOne\nframes 3\ntap WeaponOneWindow/Panel/Reload\nframes 3\n");
    EXPECT_EQ(Saved("HeroWeaponOne").value("ammo_num", -1), 5) << "2 of 5, filled up";
    EXPECT_EQ(Saved("Slot1").value("stack", -1), 17) << "three cartridges out of twenty";
}

TEST_F(PlayTest, AMedkitRaisesHealthAndOneIsUsedUp) {
    Play("tap Canvas/Inventory/Slot3\nframes 3\ntap ConsumablesWindow/Panel/Use\nframes 3\n");
    EXPECT_GT(Saved("Hero").value("health", 0), 25);
    EXPECT_EQ(Saved("Slot3").value("stack", -1), 1);
}

TEST_F(PlayTest, DraggingMovesToAFreeSlotAndExchangesWithAnotherItem) {
    Play(
        "drag Canvas/Inventory/Slot5 Canvas/Inventory/Slot20\ndrag Canvas/Inventory/Slot1 "
        "Canvas/Inventory/Slot2\n");
    EXPECT_EQ(NameIn("Slot20"), "Фонарик");
    EXPECT_TRUE(Saved("Slot5").is_null()) << "the torch's old slot is free";
    EXPECT_EQ(NameIn("Slot1"), "9х18");
    EXPECT_EQ(NameIn("Slot2"), "7,62х54");
}

TEST_F(PlayTest, BuyingAndSellingMoveTheRublesBetweenHeroAndTrader) {
    Play(
        "tap Canvas/Tabs/TraderTab\nframes 3\n"
        "tap Trader/Panel/Offers/Offer1\nframes 3\ntap TradeWindow/Panel/BuyButton\nframes 3\n"
        "tap TradeWindow/Panel/CloseButton\nwait 0.1\n");
    const auto bought = Saved("Hero");
    const int spent = 2000000 - bought.value("rubles", 0);
    EXPECT_GT(spent, 0);
    EXPECT_EQ(bought.value("traderRubles", 0), 1000000 + spent);

    Play(
        "tap Canvas/Tabs/TraderTab\nframes 3\n"
        "tap Canvas/Inventory/Slot5\nframes 3\ntap TradeWindow/Panel/SellButton\nframes 3\n");
    const auto sold = Saved("Hero");
    const int earned = sold.value("rubles", 0) - 2000000;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(sold.value("traderRubles", 0), 1000000 - earned);
    EXPECT_TRUE(Saved("Slot5").is_null()) << "the torch went to the trader";
}

TEST_F(PlayTest, WornArmourWearsDownAndIsRepaired) {
    Play("tap Debug/Panel/Wear\ntap Debug/Panel/Wear\nframes 3\n", "--debug");
    const int worn = Saved("HeroHead").value("durability", -1);
    EXPECT_LT(worn, 100);

    const auto run = game.Play(
        "frames 2\ntap Canvas/Menu/Continue\nframes 5\n"
        "tap Canvas/Pages/Equipment/Head\nframes 3\ntap HeadWindow/Panel/Repair\nframes 3\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(Saved("HeroHead").value("durability", -1), worn);
}

TEST_F(PlayTest, TheLanguageAndTheSoundSwitchAreKeptAcrossARestartAndANewGame) {
    // English and the sounds off, then shown over a detail window after the restart.
    Play(
        "tap Canvas/SettingsButton\nwait 0.3\ntap Canvas/Settings/Language\ntap "
        "Canvas/Settings/SoundToggle\n");
    auto settings = Saved("Settings");
    EXPECT_EQ(settings.value("language", ""), "ENG");
    EXPECT_FALSE(settings.value("sound", true));
    const auto run = game.Play("frames 3\ntap Canvas/Inventory/Slot7\nwait 0.3\nscreenshot " +
                                   Playthrough::Shot("english-window.png").string() +
                                   "\ntap BodyWindow/Panel/CloseButton\ntap Canvas/SettingsButton\nwait "
                                   "0.3\ntap Canvas/Settings/Language\n"
                                   "quit\n",
                               "Main");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Switched once more after the restart: it was English then.
    settings = Saved("Settings");
    EXPECT_EQ(settings.value("language", ""), "RUS");
    EXPECT_FALSE(settings.value("sound", true)) << "the sound switch came back off";
    // A new game over the saved one keeps them.
    Play("");
    EXPECT_FALSE(Saved("Settings").value("sound", true));
}

TEST_F(PlayTest, TheStartScreenSpeaksTheRememberedLanguageAfterARestartAndSwitchesIt) {
    Play(
        "tap Canvas/SettingsButton\nwait 0.3\ntap Canvas/Settings/Language\ntap "
        "Canvas/Settings/SoundToggle\n");
    ASSERT_EQ(Saved("Settings").value("language", ""), "ENG");
    // Its own button back to Russian: the switches it has no control for stay as they were.
    const auto run =
        game.Play("frames 3\nscreenshot " + Playthrough::Shot("start-after-restart.png").string() +
                      "\ntap Canvas/Language\nframes 2\nquit\n",
                  "Start");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto settings = Saved("Settings");
    EXPECT_EQ(settings.value("language", ""), "RUS");
    EXPECT_FALSE(settings.value("sound", true));
    EXPECT_EQ(settings.value("musicVolume", 0.0), 1.0);
}
