// The real main scene played for over a hundred thousand frames by random taps, drags and presses: every
// second of game time the saved game must be whole and hold the money and the worth it started with.
// After a warm-up and at the end the windows are closed and the scene is counted: it must hold as many
// objects as before, besides the bag's items, and memory must not have grown beyond noise.
#include <gtest/gtest.h>

#include <malloc.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "expeditions/ExpeditionMap.h"
#include "inventory/InventorySlot.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/ItemMain.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/engine/services/ScratchFolder.h"
#include "tests/engine/services/TestSeed.h"
#include "tests/reliability/Holdings.h"
#include "tests/state/RecordGuard.h"
#include "trading/BuyBack.h"
#include "windows/Message.h"
#include "windows/ToastMessage.h"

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

// What memory may grow by between the quiet moment after the warm-up and the one at the end. The heap
// in use: the bag's items come and go with trades (a few kB each), the store's page cache fills. The
// peak: the largest blocks, music tracks (5.5 MB each), take pages of their own and give them back when
// they go, so the peak is the most the game holds at once (three tracks while the music changes twice
// in a row, which the tour reaches) and any growth is that of small blocks. Resident memory is only
// reported.
constexpr long kHeapNoiseKb = 1024;
constexpr long kPeakNoiseKb = 2 * 1024;

// Bytes the heap has handed out and not had back, its mapped blocks included (the tracks' own pages
// are not: they show in the resident memory).
long HeapKb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

int CountObjects(const SceneObject& object) {
    int n = 1;
    for (const auto& child : object.Children())
        n += CountObjects(*child);
    return n;
}

// The scene at a quiet moment: its objects, apart from the items in the bag and the worn ones, which
// come and go with trades and with things taken off, by the name of their root.
struct Census {
    std::map<std::string, int> outsideBag;
    int bagItems = 0;
    long heapKb = 0;
    long residentKb = 0;
    long peakKb = 0;

    int Under(const std::string& root) const {
        const auto it = outsideBag.find(root);
        return it == outsideBag.end() ? 0 : it->second;
    }
    int Outside() const {
        int n = 0;
        for (const auto& [name, count] : outsideBag)
            n += count;
        return n;
    }
};

// A run's seed: the table's, or for the fresh run the one PUSTOSH_SOAK_SEED names, else a new one.
constexpr unsigned kFresh = 0;
unsigned SeedOf(unsigned listed) {
    if (listed == kFresh) return TestSeed::From("PUSTOSH_SOAK_SEED", "soak");
    std::cout << "soak seed " << listed << " (a listed one)\n";
    return listed;
}

class SoakTest : public ::testing::TestWithParam<unsigned> {
protected:
    // Everything random in the run, the trader's offers too, comes from the one seed.
    void Seed(unsigned seed) {
        seed_ = seed;
        rng.seed(seed);
        Random::Shared().Seed(seed);
    }
    void SetUp() override {
        Seed(SeedOf(GetParam()));
        engine.SetPrefs(std::make_unique<PreferenceStore>(scratch / "prefs.sqlite"));
        AssetLoader::Install(engine, PUSTOSH_ASSETS);
        std::vector<std::string> problems;
        auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine, "Main", problems);
        ASSERT_NE(scene, nullptr) << (problems.empty() ? "" : problems.front());
        engine.RunScene(std::move(scene));
        backend.StepFrames(3);
        ASSERT_NE(engine.GetScene().Find("Canvas/TopBar/BackButton"), nullptr);
    }

    // The saved game's keys as the next start would read them.
    std::map<std::string, std::string> Store() {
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
        return store;
    }
    Holdings Saved() { return Holdings::Of(Store()); }
    // A fingerprint of the saved game (FNV-1a over its keys and texts): two runs of one seed end alike.
    std::uint64_t Digest() {
        std::uint64_t h = 14695981039346656037ull;
        for (const auto& [key, text] : Store())
            for (const char c : key + '\0' + text + '\0')
                h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h;
    }
    void Tap(Vec2 at) {
        ++taps_;
        backend.PointerDown(at);
        Frames(1);
        backend.PointerUp(at);
        Frames(1);
    }
    // A tap on the control of that path, which must be there and shown.
    void TapOn(const std::string& path) {
        Vec2 at;
        ASSERT_TRUE(At(path, at)) << path;
        Tap(at);
    }
    // The window drawn above every other, or null; a short message takes no taps and leaves by itself.
    const SceneObject* TopWindow() {
        const SceneObject* top = nullptr;
        for (const auto& root : engine.GetScene().Roots())
            if (!root->IsCut() && root->GetComponent<Message>() && !root->GetComponent<ToastMessage>())
                top = root.get();
        return top;
    }
    // Where a shown button of the top window is, one off the controls that use things up.
    bool TopWindowButton(Vec2& at) {
        const SceneObject* top = TopWindow();
        const SceneObject* panel = top ? top->FindChild("Panel") : nullptr;
        if (!panel) return false;
        std::vector<Vec2> buttons;
        // A question's answers and steps sit in rows of their own.
        std::vector<const SceneObject*> open{panel};
        while (!open.empty()) {
            const SceneObject* o = open.back();
            open.pop_back();
            for (const auto& child : o->Children()) {
                if (!child->ActiveInHierarchy()) continue;
                const Vec3 p = child->WorldPosition();
                if (child->GetComponent<Button>() && !Off({p.x, p.y})) buttons.push_back({p.x, p.y});
                if (!child->GetComponent<Button>()) open.push_back(child.get());
            }
        }
        if (buttons.empty()) return false;
        at = buttons[rng() % buttons.size()];
        return true;
    }
    // Closes every window by its close control, newest first, as a player would, then lets every item
    // on its way into the bag land, every sound end and every emptied object go.
    void Settle() {
        for (int taps = 0; taps < 1000; ++taps) {
            const SceneObject* top = TopWindow();
            if (!top) break;
            const SceneObject* panel = top->FindChild("Panel");
            const SceneObject* close = panel ? panel->FindChild("CloseButton") : nullptr;
            // A question is closed by its "no".
            if (const SceneObject* answers = panel && !close ? panel->FindChild("Answers") : nullptr)
                close = answers->FindChild("No");
            if (!close) {
                ADD_FAILURE() << top->Name() << " has no close control";
                return;
            }
            const Vec3 p = close->WorldPosition();
            Tap({p.x, p.y});
        }
        Frames(static_cast<int>((ItemMain::kLeftoverLife + 3) / backend.FrameTime()));
    }
    // Every screen once, and the music changed three times in a row, so that three tracks are held at
    // once (fading, playing, loading): the largest memory the game takes for a moment.
    void Tour() {
        for (const char* path :
             {"Canvas/Tabs/TraderTab", "Trader/Panel/LeaveButton", "Canvas/Tabs/MapTab",
              "Canvas/Tabs/EquipmentTab", "Canvas/SettingsButton", "Canvas/Settings/PlayWasteland",
              "Canvas/Settings/PlayShelter", "Canvas/Settings/PlayWasteland", "Canvas/SettingsButton"})
            TapOn(path);
    }
    // Random play until `until` frames have run.
    void Play(long until) {
        const std::vector<std::string> targets = [this] {
            std::vector<std::string> t = {"Canvas/Tabs/EquipmentTab",
                                          "Canvas/Tabs/TraderTab",
                                          "Canvas/Tabs/MapTab",
                                          "Trader/Panel/LeaveButton",
                                          "TradeWindow/Panel/SellButton",
                                          "TradeWindow/Panel/BuyButton",
                                          "TradeWindow/Panel/CloseButton",
                                          "NoticeWindow/Panel/CloseButton",
                                          "Canvas/HelpButton",
                                          "Canvas/SettingsButton"};
            for (int i = 1; i <= 30; ++i)
                t.push_back("Canvas/Inventory/Slot" + std::to_string(i));
            for (int i = 1; i <= 16; ++i)
                t.push_back("Trader/Panel/Offers/Offer" + std::to_string(i));
            // The sales of the visit, bought back.
            t.push_back("Trader/Panel/SwitchButton");
            for (int i = 1; i <= 5; ++i)
                t.push_back("Trader/Panel/Sales/Sale" + std::to_string(i));
            // The worn places, whose windows take things off.
            for (const char* place : {"Head", "Body", "Backpack", "WeaponOne", "WeaponTwo"})
                t.push_back(std::string("Canvas/Pages/Equipment/") + place);
            // Expeditions: a place's window, going, and the report closed.
            for (const Place& place : Map().Book().places)
                t.push_back("Canvas/Pages/MapPage/Places/" + place.id);
            for (const char* path :
                 {"PlaceWindow/Panel/Go", "PlaceWindow/Panel/CloseButton", "ReportWindow/Panel/CloseButton"})
                t.push_back(path);
            return t;
        }();
        while (frame_ < until && !HasFailure()) {
            Vec2 a, b;
            switch (rng() % 4) {
                case 0:  // a tap, mostly on the open window's buttons when there is one, else a control or a
                         // slot
                    if ((rng() % 4 != 0 && TopWindowButton(a)) || At(targets[rng() % targets.size()], a))
                        Tap(a);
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
    }
    Census Count() {
        Census c;
        std::set<const SceneObject*> inBag;
        const auto held = [&](const ItemMain* item) {
            if (!item) return;
            inBag.insert(&item->Owner());
            c.bagItems += CountObjects(item->Owner());
        };
        for (int i = 1; i <= 30; ++i) {
            const SceneObject* o = engine.GetScene().Find("Canvas/Inventory/Slot" + std::to_string(i));
            const auto* slot = o ? o->GetComponent<InventorySlot>() : nullptr;
            if (slot) held(slot->item.Get());
        }
        // The trader's kept sales come and go with trades as the bag's items do.
        if (const BuyBack* sales = BuyBack::Find(engine))
            for (const auto& item : sales->Kept())
                if (item) inBag.insert(&item->Owner());
        PlayerData::data.ForEachWorn([&](PlayerData::Data::Place, const auto& worn) { held(worn.Get()); });
        const std::function<int(const SceneObject&)> outside = [&](const SceneObject& o) {
            if (inBag.count(&o)) return 0;
            int n = 1;
            for (const auto& child : o.Children())
                n += outside(*child);
            return n;
        };
        for (const auto& root : engine.GetScene().Roots())
            if (const int n = outside(*root)) c.outsideBag[root->Name()] += n;
        c.heapKb = HeapKb();
        c.residentKb = ResidentKb("VmRSS:");
        c.peakKb = ResidentKb("VmHWM:");
        return c;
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
    const ExpeditionMap& Map() {
        return *engine.GetScene().Find("Canvas/Pages/MapPage")->GetComponent<ExpeditionMap>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            backend.Step();
            CountChanges();
            CountTrips();
            if (++frame_ % 60 == 0) Check();
        }
    }
    // Each worn place that holds another item than in the last frame: something was put on, or taken off
    // when the place is empty now.
    void CountChanges() {
        const PlayerData::Data& data = PlayerData::data;
        const std::array<const void*, 5> now = {data.weaponOne.Get(), data.weaponTwo.Get(), data.head.Get(),
                                                data.body.Get(), data.backpack.Get()};
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] != worn_[i] && worn_[i]) {
                ++changes_;
                if (!now[i]) ++takenOff_;
            }
        worn_ = now;
    }
    // Items come into the game only as an expedition report's loot: what it is worth at the trader is
    // added to the worth the saved game must show.
    void CountTrips() {
        if (Map().Trips() == trips_) return;
        ASSERT_EQ(Map().Trips(), trips_ + 1) << "two expeditions in one frame";
        ++trips_;
        loot_ += Map().LastReport().LootValue();
        deaths_ += Map().LastReport().died;
    }
    // The saved game against the start; a loss names the keys that changed since the last check.
    void Check() {
        std::map<std::string, std::string> store = Store();
        const Holdings now = Holdings::Of(store);
        for (const auto& p : now.problems)
            ADD_FAILURE() << "frame " << frame_ << ": " << p;
        if (now.Money() != start_.Money() || now.Worth() != start_.Worth() + loot_) {
            std::string changed;
            for (const auto& [key, text] : store)
                if (lastStore_[key] != text)
                    changed += "\n  " + key + ": " + lastStore_[key] + "\n   -> " + text;
            for (const auto& [key, text] : lastStore_)
                if (!store.count(key) && !text.empty())
                    changed += "\n  " + key + ": " + text + "\n   -> gone";
            ADD_FAILURE() << "frame " << frame_ << ": money " << now.Money() << " (at the start "
                          << start_.Money() << "), worth " << now.Worth() << " (" << start_.Worth()
                          << " and the loot " << loot_ << "); changed since the last check:" << changed;
        }
        lastStore_ = std::move(store);
        ++checks_;
    }
    void Drag(Vec2 from, Vec2 to, int frames) {
        ++drags_;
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
    RecordGuard record;
    std::mt19937 rng;
    unsigned seed_ = 0;
    Holdings start_;
    std::map<std::string, std::string> lastStore_;
    long frame_ = 0;
    std::array<const void*, 5> worn_{};
    int changes_ = 0;
    int takenOff_ = 0;
    int trips_ = 0;
    int deaths_ = 0;
    long long loot_ = 0;
    int checks_ = 0;
    int taps_ = 0;
    int drags_ = 0;
};

}  // namespace

// A fixed seed, which once sold a grown stack at the price of what it held, and a fresh one, printed.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(35u, kFresh),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return info.param == kFresh ? std::string("Fresh")
                                                         : "Seed" + std::to_string(info.param);
                         });

TEST_P(SoakTest, HundredThousandFramesOfRandomPlayKeepTheSavedGameWhole) {
    SCOPED_TRACE("soak seed " + std::to_string(seed_));
    const long frames =
        std::getenv("PUSTOSH_SOAK_FRAMES") ? std::atol(std::getenv("PUSTOSH_SOAK_FRAMES")) : 100000;
    backend.RunFor(1.1);
    lastStore_ = Store();
    start_ = Holdings::Of(lastStore_);
    ASSERT_EQ(start_.problems, std::vector<std::string>{});
    ASSERT_GT(start_.items, 0);

    // A tenth of the run warms up (every screen, then random play: windows, the store's and the
    // allocator's caches fill); the scene is counted after it and at the end.
    Tour();
    Play(frames / 10);
    Settle();
    const Census early = Count();
    Play(frames);
    Settle();
    const Census late = Count();
    std::cout << "soak (seed " << seed_ << "): " << frame_ << " frames, " << taps_ << " taps, " << drags_
              << " drags, " << checks_ << " checks, " << changes_ << " things put on or taken off ("
              << takenOff_ << " taken off), " << trips_ << " expeditions (" << deaths_
              << " deaths, loot worth " << loot_ << " ₽), saved game " << std::hex << Digest() << std::dec
              << "; scene objects outside the bag " << early.Outside() << " -> " << late.Outside()
              << ", items in the bag and worn " << early.bagItems << " -> " << late.bagItems
              << "; resident memory " << early.residentKb / 1024 << " MB -> " << late.residentKb / 1024
              << " MB, peak " << early.peakKb / 1024 << " MB -> " << late.peakKb / 1024 << " MB, heap "
              << early.heapKb << " kB -> " << late.heapKb << " kB\n";
    if (late.Outside() != early.Outside()) {
        std::string grown;
        for (const auto& [name, count] : late.outsideBag)
            if (count > early.Under(name))
                grown +=
                    "\n  " + name + ": " + std::to_string(early.Under(name)) + " -> " + std::to_string(count);
        ADD_FAILURE() << "objects left behind in the scene; more of these (trader offers change too):"
                      << grown;
    }
    EXPECT_GT(changes_, 0) << "nothing was put on";
    EXPECT_GT(trips_, 0) << "no expedition was made";
    EXPECT_GE(checks_, frames / 60) << "the saved game was not checked every second";
    EXPECT_LE(late.heapKb, early.heapKb + kHeapNoiseKb) << "heap in use grew";
    EXPECT_LE(late.peakKb, early.peakKb + kPeakNoiseKb) << "peak memory grew";
}
