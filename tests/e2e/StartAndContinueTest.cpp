// The game as a player meets it: the start screen, a new game, quitting, and continuing from the start
// screen with everything as it was left.
#include <gtest/gtest.h>

#include "tests/e2e/Playthrough.h"

TEST(StartAndContinueTest, NewGameThenQuitThenContinueFromTheStartScreen) {
    Playthrough game;
    // A fresh data folder: no saved game, so "continue" is not there to tap.
    const auto noSave = game.Play("frames 2\ntap Canvas/Menu/Continue\n");
    EXPECT_EQ(noSave.exitCode, 1);
    EXPECT_NE(noSave.output.find("Canvas/Menu/Continue"), std::string::npos) << noSave.output;

    const auto first = game.Play(
        "frames 2\n"
        "tap Canvas/Menu/NewGame\n"
        "frames 3\n"
        "drag Canvas/Inventory/Slot3 Canvas/Inventory/Slot10\n"
        "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto saved = game.Store();
    ASSERT_EQ(saved.count("Hero"), 1u) << "the new game was saved";
    EXPECT_EQ(saved.count("Slot10"), 1u);
    EXPECT_EQ(saved.count("Slot3"), 0u);

    const auto again = game.Play(
        "frames 2\n"
        "tap Canvas/Menu/Continue\n"
        "frames 3\n"
        "tap Canvas/Tabs/MapTab\n"
        "quit\n");
    ASSERT_EQ(again.exitCode, 0) << again.output << " (the map tab is on the main screen only)";
    EXPECT_EQ(game.Store(), saved) << "continued with everything as it was";
}

TEST(StartAndContinueTest, BackToTheStartScreenSavesAndNewGameForgetsTheOldOne) {
    Playthrough game;
    // Quicker than the autosave: only the way back can have saved the drag.
    const auto back = game.Play(
        "frames 2\n"
        "tap Canvas/Menu/NewGame\n"
        "frames 3\n"
        "drag Canvas/Inventory/Slot3 Canvas/Inventory/Slot10\n"
        "tap Canvas/TopBar/BackButton\n"
        "frames 3\n"
        "quit\n");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(game.Store().count("Slot10"), 1u) << "saved on the way back";

    // Over a saved game, "new game" asks first: "no" keeps it, "yes" starts over.
    const auto kept = game.Play(
        "frames 2\ntap Canvas/Menu/NewGame\nwait 0.3\ntap ConfirmWindow/Panel/Answers/No\nframes 3\nquit\n");
    ASSERT_EQ(kept.exitCode, 0) << kept.output;
    EXPECT_EQ(game.Store().count("Slot10"), 1u) << "no wipes nothing";
    const auto fresh = game.Play(
        "frames 2\ntap Canvas/Menu/NewGame\nwait 0.3\ntap ConfirmWindow/Panel/Answers/Yes\nframes 3\nquit\n");
    ASSERT_EQ(fresh.exitCode, 0) << fresh.output;
    const auto saved = game.Store();
    EXPECT_EQ(saved.count("Slot10"), 0u) << "the dragged item is not in the new game";
    EXPECT_EQ(saved.count("Slot3"), 1u) << "the new game starts with the scene's bag";
}
