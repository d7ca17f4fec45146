// The shipped main scene played twice in fresh processes: a drag in the bag, a quit, and a second
// start that comes back to exactly the saved game.
#include <gtest/gtest.h>

#include "tests/e2e/Playthrough.h"

TEST(MainSaveRoundTripTest, QuitAndStartAgainGiveTheSameRecordWornItemsAndSlots) {
    Playthrough game;
    const auto first = game.Play(
        "frames 2\n"
        "drag Canvas/Inventory/Slot3 Canvas/Inventory/Slot10\n"
        "quit\n",
        "Main");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto saved = game.Store();
    for (const char* key : {"Hero", "HeroWeaponOne", "HeroWeaponTwo", "HeroHead", "HeroBody", "HeroBackpack"})
        EXPECT_EQ(saved.count(key), 1u) << key;
    ASSERT_EQ(saved.count("Slot10"), 1u);
    EXPECT_NE(saved.at("Slot10").find("\"types\":\"Consumables\""), std::string::npos);
    EXPECT_EQ(saved.count("Slot3"), 0u) << "the slot dragged from is empty";

    const auto second = game.Play("frames 3\nquit\n", "Main");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(game.Store(), saved) << "the second start restored and saved exactly the same game";
}
