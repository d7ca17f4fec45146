// The real main scene played for over a hundred thousand frames by random taps, drags and presses: every
// second of game time the saved game must be whole and hold the money and the worth it started with.
// Scene objects and memory are reported early and at the end (windows left open count among the objects).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "state/PlayerData.h"
#include "tests/engine/services/ScratchFolder.h"
#include "tests/reliability/Holdings.h"

using namespace engine;

namespace {

// The resident memory of this process in kB, from the kernel's own account.
long ResidentKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field)) return std::atol(line.c_str() + std::string(field).size());
    return -1;
}

int CountObjects(const SceneObject& object) {
    int n = 1;
    for (const auto& child : object.Children())
        n += CountObjects(*child);
    return n;
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerData::data = PlayerData::Data{};
        engine.SetPrefs(std::make_unique<PreferenceStore>(scratch / "prefs.sqlite"));
        engine.SetAssets(std::make_unique<AssetLoader>(PUSTOSH_ASSETS));
        std::vector<std::string> problems;
        auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine, "Main", problems);
        ASSERT_NE(scene, nullptr) << (problems.empty() ? "" : problems.front());
        engine.RunScene(std::move(scene));
        backend.StepFrames(3);
        ASSERT_NE(engine.GetScene().Find("Canvas/TopBar/BackButton"), nullptr);
    }
    void TearDown() override { PlayerData::data = PlayerData::Data{}; }

    // The saved game as the next start would read it.
    Holdings Saved() {
        std::map<std::string, std::string> store;
        std::vector<std::string> keys = {"Hero"};
        for (const char* place : {"WeaponOne", "WeaponTwo", "Head", "Body", "Backpack"})
            keys.push_back(std::string("Hero") + place);
        for (int i = 1; i <= 30; ++i)
            keys.push_back("Slot" + std::to_string(i));
        for (const std::string& key : std::vector<std::string>(keys))
            keys.push_back(key + ".damaged");
        for (const auto& key : keys)
            if (auto text = engine.Prefs().Find(key)) store[key] = *text;
        return Holdings::Of(store);
    }
    int Objects() {
        int n = 0;
        for (const auto& root : engine.GetScene().Roots())
            n += CountObjects(*root);
        return n;
    }
    // Where the object is drawn, when there is one of that path, it is shown and nothing that uses things
    // up lies over it.
    bool At(const std::string& path, Vec2& at) {
        const SceneObject* o = engine.GetScene().Find(path);
        if (!o || !o->ActiveInHierarchy()) return false;
        const Vec3 p = o->WorldPosition();
        at = {p.x, p.y};
        return !Off(at);
    }
    // True near the controls that end play or use things up: the way back to the start screen, and
    // deleting, dismantling, repairing, reloading and eating or drinking. A window may lie over a slot.
    bool Off(Vec2 p) {
        static const char* const kOff[] = {
            "Canvas/TopBar/BackButton",     "ConsumablesWindow/Panel/Use",  "ConsumablesWindow/Panel/Delete",
            "AmmoWindow/Panel/Delete",      "StuffWindow/Panel/Demount",    "HeadWindow/Panel/Repair",
            "HeadWindow/Panel/Demount",     "BodyWindow/Panel/Repair",      "BodyWindow/Panel/Demount",
            "BackpackWindow/Panel/Repair",  "BackpackWindow/Panel/Demount", "WeaponOneWindow/Panel/Repair",
            "WeaponOneWindow/Panel/Delete", "WeaponOneWindow/Panel/Reload", "WeaponTwoWindow/Panel/Repair",
            "WeaponTwoWindow/Panel/Delete", "WeaponTwoWindow/Panel/Reload"};
        for (const char* path : kOff) {
            const SceneObject* o = engine.GetScene().Find(path);
            if (!o || !o->ActiveInHierarchy()) continue;
            const Rect r = Rect::OfObject(*o);
            if (Rect::Centred({r.left + r.width / 2, r.top + r.height / 2}, {r.width + 40, r.height + 40})
                    .Contains(p))
                return true;
        }
        return false;
    }
    Vec2 AnyPoint() {
        for (;;) {
            const Vec2 p{std::uniform_real_distribution<float>(0, 1280)(rng),
                         std::uniform_real_distribution<float>(0, 720)(rng)};
            if (!Off(p)) return p;
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            backend.Step();
            if (++frame_ % 60 == 0) Check();
        }
    }
    void Check() {
        const Holdings now = Saved();
        for (const auto& p : now.problems)
            ADD_FAILURE() << "frame " << frame_ << ": " << p;
        EXPECT_EQ(now.Money(), start_.Money()) << "frame " << frame_;
        EXPECT_EQ(now.Worth(), start_.Worth()) << "frame " << frame_;
        ++checks_;
    }
    void Drag(Vec2 from, Vec2 to, int frames) {
        backend.PointerDown(from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / frames;
            backend.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frames(1);
        }
        backend.PointerUp(to);
        Frames(2);
    }

    ScratchFolder scratch;
    Engine engine;
    UiSystem ui{engine};
    HeadlessBackend backend{engine};
    std::mt19937 rng{static_cast<unsigned>(std::random_device{}())};
    Holdings start_;
    long frame_ = 0;
    int checks_ = 0;
};

}  // namespace

TEST_F(SoakTest, HundredThousandFramesOfRandomPlayKeepTheSavedGameWhole) {
    const long frames =
        std::getenv("PUSTOSH_SOAK_FRAMES") ? std::atol(std::getenv("PUSTOSH_SOAK_FRAMES")) : 100000;
    backend.RunFor(1.1);
    start_ = Saved();
    ASSERT_EQ(start_.problems, std::vector<std::string>{});
    ASSERT_GT(start_.items, 0);

    std::vector<std::string> targets = {
        "Canvas/Tabs/EquipmentTab",      "Canvas/Tabs/TraderTab",          "Canvas/Tabs/MapTab",
        "Trader/Panel/LeaveButton",      "TradeWindow/Panel/SellButton",   "TradeWindow/Panel/BuyButton",
        "TradeWindow/Panel/CloseButton", "NoticeWindow/Panel/CloseButton", "Canvas/HelpButton",
        "Canvas/SettingsButton"};
    for (int i = 1; i <= 30; ++i)
        targets.push_back("Canvas/Inventory/Slot" + std::to_string(i));
    for (int i = 1; i <= 16; ++i)
        targets.push_back("Trader/Panel/Offers/Offer" + std::to_string(i));
    const auto pick = [&] { return targets[rng() % targets.size()]; };

    long objectsEarly = 0, memoryEarly = 0;
    while (frame_ < frames) {
        if (objectsEarly == 0 && frame_ >= frames / 10) {
            objectsEarly = Objects();
            memoryEarly = ResidentKb("VmRSS:");
        }
        Vec2 a, b;
        switch (rng() % 4) {
            case 0:  // a tap on a control or a slot
                if (At(pick(), a)) {
                    backend.PointerDown(a);
                    Frames(1);
                    backend.PointerUp(a);
                    Frames(1);
                }
                break;
            case 1:  // an item dragged from one slot to another
                if (At("Canvas/Inventory/Slot" + std::to_string(rng() % 30 + 1), a) &&
                    At("Canvas/Inventory/Slot" + std::to_string(rng() % 30 + 1), b))
                    Drag(a, b, static_cast<int>(rng() % 12 + 1));
                break;
            case 2:  // a press anywhere, held and let go somewhere else
                Drag(AnyPoint(), AnyPoint(), static_cast<int>(rng() % 30 + 1));
                break;
            default:
                Frames(static_cast<int>(rng() % 40 + 1));
        }
    }
    const long objectsLate = Objects();
    const long memoryLate = ResidentKb("VmRSS:");
    std::cout << "soak: " << frame_ << " frames, " << checks_ << " checks, scene objects " << objectsEarly
              << " -> " << objectsLate << ", resident memory " << memoryEarly / 1024 << " MB -> "
              << memoryLate / 1024 << " MB (peak " << ResidentKb("VmHWM:") / 1024 << " MB)\n";
}
