// A screenshot of every page and of each kind of window, at 16:9 and at 20:9, and on phones (in dp: a
// 20:9 one either way, a small one upright), kept in the build's screenshot folder for people to look
// at; each from a run of its own.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "tests/e2e/Playthrough.h"

#if PUSTOSH_HAS_SDL
namespace {

// A screenshot read back as RGBA; empty when it cannot be read.
using Shot = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Shot Read(const std::filesystem::path& file) {
    Shot loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// The share of pixels (every fourth across and down) that differ clearly between two shots of one size:
// a page or window that failed to draw leaves the shot as the page under it (a window changes 7% or
// more; the trader page alone changes 3% from one run's timing to another's).
double Changed(const SDL_Surface& a, const SDL_Surface& b) {
    int changed = 0;
    int seen = 0;
    for (int y = 0; y < a.h; y += 4)
        for (int x = 0; x < a.w; x += 4) {
            const auto* p = static_cast<const Uint8*>(a.pixels) + y * a.pitch + x * 4;
            const auto* q = static_cast<const Uint8*>(b.pixels) + y * b.pitch + x * 4;
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 48;
            ++seen;
        }
    return static_cast<double>(changed) / seen;
}

struct Screen {
    const char* name;
    const char* scene;
    const char* steps;  // what the player does before the screenshot
    // The earlier shot this one must clearly differ from: the page or window it opens over.
    const char* over = "equipment";
};

// The equipment page first: the others are told apart from it.
const Screen kScreens[] = {
    {"equipment", "Main", "frames 30\n"},
    {"start", "Start", "frames 10\n"},
    {"start-continue", "Main", "frames 3\ntap Canvas/TopBar/BackButton\nframes 10\n"},
    {"start-english", "Main",
     "frames 3\ntap Canvas/SettingsButton\nframes 20\ntap Canvas/Settings/Language\ntap "
     "Canvas/Settings/Close\ntap Canvas/TopBar/BackButton\nframes 10\n"},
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
     "frames 3\ntap Canvas/Tabs/TraderTab\nframes 3\ntap Trader/Panel/Offers/Offer1\nframes 20\n", "trader"},
    {"sell-window", "Main",
     "frames 3\ntap Canvas/Tabs/TraderTab\nframes 3\ntap Canvas/Inventory/Slot1\nframes 20\n", "trader"},
    {"buy-back", "Main",
     "frames 3\ntap Canvas/Tabs/TraderTab\nframes 3\ntap Canvas/Inventory/Slot5\nframes 3\n"
     "tap TradeWindow/Panel/SellButton\nframes 3\ntap Trader/Panel/SwitchButton\nframes 20\n",
     "trader"},
    {"sell-question", "Main",
     "frames 3\ntap Canvas/Tabs/TraderTab\nframes 3\ntap Canvas/Inventory/Slot1\nframes 3\n"
     "tap TradeWindow/Panel/SellButton\nframes 20\n",
     "sell-window"},
    {"delete-question", "Main",
     "frames 3\ntap Canvas/Inventory/Slot7\nframes 3\ntap BodyWindow/Panel/Demount\nframes 20\n",
     "body-window"},
    {"split-question", "Main",
     "frames 3\ntap Canvas/Inventory/Slot1\nframes 3\ntap AmmoWindow/Panel/Split\nframes 20\n",
     "ammo-window"},
    {"split-long-press", "Main",
     "frames 3\npress Canvas/Inventory/Slot2\nwait 0.6\nrelease Canvas/Inventory/Slot2\nframes 20\n"},
    {"short-message", "Main",
     "frames 3\ntap Canvas/Inventory/Slot3\nframes 3\ntap ConsumablesWindow/Panel/Use\nframes 20\n"},
    {"backpack-stays", "Main",
     "frames 3\ntap Canvas/Pages/Equipment/Backpack\nframes 3\n"
     "tap BackpackWindow/Panel/TakeOff\nframes 20\n"},
    {"english-window", "Main",
     "frames 3\ntap Canvas/SettingsButton\nframes 20\ntap Canvas/Settings/Language\ntap "
     "Canvas/Settings/Close\n"
     "tap Canvas/Inventory/Slot7\nframes 20\n"},
    {"place-window", "Main",
     "frames 3\ntap Canvas/Tabs/MapTab\nframes 3\ntap Canvas/Pages/MapPage/Places/Marshes\nframes 20\n",
     "map"},
    {"report-window", "Main",
     "frames 3\ntap Canvas/Tabs/MapTab\nframes 3\ntap Canvas/Pages/MapPage/Places/Village\nframes 3\n"
     "tap PlaceWindow/Panel/Go\nframes 20\n",
     "place-window"},
};

}  // namespace

class ScreenshotsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenshotsTest, EveryPageAndWindowKind) {
    int width = 0;
    int height = 0;
    ASSERT_EQ(std::sscanf(GetParam(), "%dx%d", &width, &height), 2);
    std::map<std::string, Shot> shots;  // only those another shot is told apart from
    for (const Screen& s : kScreens) {
        const auto file = Playthrough::Shot(std::string(s.name) + "-" + GetParam() + ".png");
        std::filesystem::remove(file);
        Playthrough game;
        const auto run =
            game.Play(std::string(s.steps) + "screenshot " + file.string() + "\nquit\n", s.scene, GetParam());
        EXPECT_EQ(run.exitCode, 0) << s.name << ": " << run.output;
        Shot shot = Read(file);
        ASSERT_TRUE(shot) << file << ": " << IMG_GetError();
        EXPECT_EQ(shot->w, width) << s.name;
        EXPECT_EQ(shot->h, height) << s.name;
        if (shot->w != width || shot->h != height) continue;
        if (const auto under = shots.find(s.over); under != shots.end()) {
            EXPECT_GT(Changed(*shot, *under->second), 0.05) << s.name << " looks like " << s.over;
        } else if (std::string(s.name) != "equipment") {
            ADD_FAILURE() << s.name << ": no shot of " << s.over << " before it";
        }
        if (std::any_of(std::begin(kScreens), std::end(kScreens),
                        [&](const Screen& other) { return other.over == std::string(s.name); }))
            shots.emplace(s.name, std::move(shot));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotsTest,
                         ::testing::Values("1280x720", "2400x1080", "915x412", "412x915", "360x740"),
                         [](const auto& info) { return std::string(info.param); });
#endif
