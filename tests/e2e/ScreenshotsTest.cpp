// A screenshot of every page and of each kind of window, at 16:9 and at 20:9, and on phones (in dp: a
// 20:9 one either way, a small one upright), kept in the build's screenshot folder for people to look
// at; each from a run of its own.
#include <gtest/gtest.h>

#include "tests/e2e/Playthrough.h"

#if PUSTOSH_HAS_SDL
namespace {

struct Screen {
    const char* name;
    const char* scene;
    const char* steps;  // what the player does before the screenshot
};

const Screen kScreens[] = {
    {"start", "Start", "frames 10\n"},
    {"start-continue", "Main", "frames 3\ntap Canvas/TopBar/BackButton\nframes 10\n"},
    {"equipment", "Main", "frames 30\n"},
    {"trader", "Main", "frames 3\ntap Canvas/Tabs/TraderTab\nframes 30\n"},
    {"map", "Main", "frames 3\ntap Canvas/Tabs/MapTab\ntap Canvas/Pages/MapPage/ZoomIn\nframes 10\n"},
    {"settings", "Main", "frames 3\ntap Canvas/SettingsButton\nframes 20\n"},
    {"notice", "Main", "frames 3\ntap Canvas/HelpButton\nframes 20\n"},
    {"ammo-window", "Main", "frames 3\ntap Canvas/Inventory/Slot1\nframes 20\n"},
    {"consumables-window", "Main", "frames 3\ntap Canvas/Inventory/Slot3\nframes 20\n"},
    {"stuff-window", "Main", "frames 3\ntap Canvas/Inventory/Slot5\nframes 20\n"},
    {"head-window", "Main", "frames 3\ntap Canvas/Pages/Equipment/Head\nframes 20\n"},
    {"body-window", "Main", "frames 3\ntap Canvas/Inventory/Slot7\nframes 20\n"},
    {"weapon-one-window", "Main", "frames 3\ntap Canvas/Pages/Equipment/WeaponOne\nframes 20\n"},
    {"weapon-two-window", "Main", "frames 3\ntap Canvas/Pages/Equipment/WeaponTwo\nframes 20\n"},
    {"backpack-window", "Main", "frames 3\ntap Canvas/Inventory/Slot9\nframes 20\n"},
    {"buy-window", "Main",
     "frames 3\ntap Canvas/Tabs/TraderTab\nframes 3\ntap Trader/Panel/Offers/Offer1\nframes 20\n"},
    {"sell-window", "Main",
     "frames 3\ntap Canvas/Tabs/TraderTab\nframes 3\ntap Canvas/Inventory/Slot1\nframes 20\n"},
    {"sell-question", "Main",
     "frames 3\ntap Canvas/Tabs/TraderTab\nframes 3\ntap Canvas/Inventory/Slot1\nframes 3\n"
     "tap TradeWindow/Panel/SellButton\nframes 20\n"},
    {"delete-question", "Main",
     "frames 3\ntap Canvas/Inventory/Slot7\nframes 3\ntap BodyWindow/Panel/Demount\nframes 20\n"},
    {"short-message", "Main",
     "frames 3\ntap Canvas/Inventory/Slot3\nframes 3\ntap ConsumablesWindow/Panel/Use\nframes 20\n"},
    {"english-window", "Main",
     "frames 3\ntap Canvas/SettingsButton\nframes 20\ntap Canvas/Settings/Language\ntap "
     "Canvas/Settings/Close\n"
     "tap Canvas/Inventory/Slot7\nframes 20\n"},
    {"place-window", "Main",
     "frames 3\ntap Canvas/Tabs/MapTab\nframes 3\ntap Canvas/Pages/MapPage/Places/Marshes\nframes 20\n"},
    {"report-window", "Main",
     "frames 3\ntap Canvas/Tabs/MapTab\nframes 3\ntap Canvas/Pages/MapPage/Places/Village\nframes 3\n"
     "tap PlaceWindow/Panel/Go\nframes 20\n"},
};

}  // namespace

class ScreenshotsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenshotsTest, EveryPageAndWindowKind) {
    for (const Screen& s : kScreens) {
        const auto file = Playthrough::Shot(std::string(s.name) + "-" + GetParam() + ".png");
        std::filesystem::remove(file);
        Playthrough game;
        const auto run =
            game.Play(std::string(s.steps) + "screenshot " + file.string() + "\nquit\n", s.scene, GetParam());
        EXPECT_EQ(run.exitCode, 0) << s.name << ": " << run.output;
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotsTest,
                         ::testing::Values("1280x720", "2400x1080", "915x412", "412x915", "360x740"),
                         [](const auto& info) { return std::string(info.param); });
#endif
