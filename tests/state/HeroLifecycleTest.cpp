// The hero's component in a small bag scene: starting equipment, restoring, the autosave every second,
// the last save at quit, and what a save may never miss.
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonObject.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "state/SavedGame.h"
#include "tests/engine/services/ScratchFolder.h"
#include "tests/inventory/BagFixture.h"

using namespace engine;

namespace {

// Adds to the bag scene a preference store on a file in the test's own scratch folder, and a hero
// whose starting items a test can alter.
class HeroLifecycleTest : public BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        engine.SetPrefs(std::make_unique<PreferenceStore>(scratch / "prefs.sqlite"));
    }

    // Builds a starting item as a template, outside the live scene, for the hero to copy. `types`
    // has to name the class, because restoring checks a saved item's `types` against the kind its
    // place takes.
    template <class Kind>
    Ref<Kind> Template(const std::string& nameRus, float weight) {
        auto& item = engine.GetScene().CreateTemplate("Start" + nameRus).AddComponent<Kind>();
        item.types = ClassInfo::Of<Kind>().Name();
        item.nameRus = nameRus;
        item.weight = weight;
        return &item;
    }

    // The hero object, made inactive so that its fields are set before its creation call; `adjust`
    // changes them first.
    PlayerData& StartHero(const std::function<void(PlayerData&)>& adjust = {}) {
        SceneObject& object = engine.GetScene().CreateObject("Hero");
        object.SetActive(false);
        auto& hero = object.AddComponent<PlayerData>();
        hero.inventory = bag;
        hero.messager = PlayerData::data.messager;
        hero.startHead = Template<Head>("Каска", 1);
        hero.startBody = Template<Body>("Кожаная куртка", 3);
        auto backpack = Template<Backpack>("Рюкзак туриста", 1);
        backpack->slotsCount = kSlots;
        hero.startBackpack = backpack;
        hero.startWeaponOne = Template<WeaponOne>("АК-74", 3.5f);
        hero.startWeaponTwo = Template<WeaponTwo>("ПМ", 0.7f);
        // Runs after the defaults are set, so a test can undo one of them, such as clearing
        // `startHead`, and still before activation makes the hero read them.
        if (adjust) adjust(hero);
        object.SetActive(true);
        return hero;
    }

    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    int Lines(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }

    std::string Stored(const std::string& key) { return engine.Prefs().GetString(key); }

    ScratchFolder scratch;
};

// The keys written whatever the bag holds. Bag slots have keys of their own, numbered from 1, so
// the item at index 3 is stored under "Slot4".
const char* const kFixedKeys[] = {"Hero",     "HeroWeaponOne", "HeroWeaponTwo",
                                  "HeroHead", "HeroBody",      "HeroBackpack"};

}  // namespace

TEST_F(HeroLifecycleTest, AFirstStartWearsTemplateCopiesAndSavesEverythingASecondLater) {
    Fill<ItemMain>(3, "Фонарик");
    StartHero();
    PlayerData::Data& data = PlayerData::data;
    ASSERT_TRUE(data.head && data.weaponOne && data.backpack);
    EXPECT_EQ(data.head->nameRus, "Каска");
    EXPECT_TRUE(data.head->Owner().Live()) << "a copy in the scene, not the template";
    EXPECT_EQ(data.health, 25);
    backend.Step();
    EXPECT_TRUE(log.Contains("\"DORVATSKILIN\"")) << "the start's analytics event names the hero";

    // Together with the frame above this stays short of the autosave's second; the next 0.2 s pass
    // it.
    backend.RunFor(0.9);
    EXPECT_FALSE(engine.Prefs().HasKey("Hero"));
    backend.RunFor(0.2);
    for (const char* key : kFixedKeys)
        EXPECT_TRUE(engine.Prefs().HasKey(key)) << key;
    EXPECT_TRUE(engine.Prefs().HasKey("Slot4"));
    EXPECT_FALSE(engine.Prefs().HasKey("Slot5"));
    // Committed at once: another connection to the file sees the whole save.
    PreferenceStore other(scratch / "prefs.sqlite");
    EXPECT_EQ(other.GetString("HeroHead"), Stored("HeroHead"));
    // The five starting items: 1 + 3 + 1 + 3.5 + 0.7 = 9.2.
    EXPECT_FLOAT_EQ(data.weight, 9.2f);
}

// Writes a saved game by hand, clears the record and the slot, then starts a hero, so the values
// checked can only have come from the store.
TEST_F(HeroLifecycleTest, RestoringOverwritesRecordWornItemsAndSlotsAndWarnsOnceAtHealthTen) {
    PlayerData::Data& data = PlayerData::data;
    data.health = 10;
    data.rubles = 1234;
    data.player_name = "Меченый";
    Head& gasMask = Make<Head>("Противогаз");
    gasMask.types = "Head";
    gasMask.radArmor = 40;
    Slot(6).item = &gasMask;
    // Puts the item under the slot's own key; the slot is emptied further down so that the restore
    // has to bring the item back.
    Slot(6).Save();
    PreferenceStore& prefs = engine.Prefs();
    prefs.SetString("Hero", JsonObject::Write(data));
    prefs.SetString("HeroHead", JsonObject::Write(gasMask));
    Slot(6).item.Reset();
    Fill<ItemMain>(1, "Фонарик");  // what the scene gives a new game; it was not in the bag when saved
    data = PlayerData::Data{};

    StartHero();
    EXPECT_EQ(Lines("\"hit_5\""), 1);
    EXPECT_EQ(data.health, 10);
    EXPECT_EQ(data.rubles, 1234);
    EXPECT_EQ(data.head->nameRus, "Противогаз");
    EXPECT_EQ(data.head->radArmor, 40);
    EXPECT_EQ(data.body->nameRus, "Кожаная куртка") << "no key for it: the template copy stays";
    // The cast shows that the item comes back as the kind its `types` names, not as a plain
    // ItemMain.
    ASSERT_NE(dynamic_cast<Head*>(ItemIn(6)), nullptr);
    EXPECT_EQ(ItemIn(6)->nameRus, "Противогаз");
    EXPECT_EQ(ItemIn(1), nullptr);
    backend.Step();
    EXPECT_TRUE(log.Contains("\"Меченый\"")) << "the event carries the restored name";
}

// An out-of-range health is brought back to the maximum of 100. A text that cannot be used is
// copied under its key plus ".damaged" before the autosave can overwrite the original.
TEST_F(HeroLifecycleTest, RestoringClampsHealthAndKeepsADamagedRecordAside) {
    PlayerData::Data& data = PlayerData::data;
    data.health = 150;
    engine.Prefs().SetString("Hero", JsonObject::Write(data));
    data = PlayerData::Data{};
    StartHero();
    EXPECT_EQ(data.health, 100);

    data = PlayerData::Data{};
    // Cut off after a readable health of 40. The test expects 25 afterwards, so nothing of a
    // broken document may be applied, not even the part before the break.
    const std::string damaged = R"({"health":40,"rubles":)";
    engine.Prefs().SetString("Hero", damaged);
    // Valid JSON, but an array where an item's object is needed, so it is set aside in the same
    // way.
    engine.Prefs().SetString("HeroHead", "[]");
    StartHero();
    EXPECT_EQ(data.health, 25) << "the record keeps what it had";
    EXPECT_EQ(data.head->nameRus, "Каска");
    EXPECT_EQ(Stored("Hero.damaged"), damaged);
    EXPECT_EQ(Stored("HeroHead.damaged"), "[]");
    backend.RunFor(1.1);
    EXPECT_EQ(Stored("Hero.damaged"), damaged) << "the autosave writes its own keys only";
}

TEST_F(HeroLifecycleTest, AWornItemRestoresOnlyAsTheBagWouldRestoreIt) {
    // Taken off, a worn item goes into the bag: one of another kind would come back as that kind next
    // time, a stack below one unit would sell for the hero's money.
    struct Case {
        const char* document;
        const char* reason;  // empty when the document is restored
    };
    // Zero or negative stacks, negative prices and negative weights are refused, and 1e39 does not
    // fit a float, whose largest value is about 3.4e38. The last two are accepted: a stack of 2 is
    // valid, and a document without `types` leaves it as "Head".
    const Case cases[] = {
        {R"({"types":"Ammo","nameRus":"Патроны"})", "an item of the kind \"Ammo\" cannot be worn as Head"},
        {R"({"types":"Dragon","nameRus":"Дракон"})", "no item kind is called \"Dragon\""},
        {R"({"types":"Head","nameRus":"Шлем","stack":0})", "a stack of 0 units"},
        {R"({"types":"Head","nameRus":"Шлем","stack":-5})", "a stack of -5 units"},
        {R"({"types":"Head","nameRus":"Шлем","price":-1})", "a price of -1"},
        {R"({"types":"Head","nameRus":"Шлем","sellPrice":-2147483648})", "a sellPrice of -2147483648"},
        {R"({"types":"Head","nameRus":"Шлем","buyPrice":-7})", "a buyPrice of -7"},
        {R"({"types":"Head","nameRus":"Шлем","weight":-0.5})", "a weight of -0.5"},
        {R"({"types":"Head","nameRus":"Шлем","weight":1e39})", "is out of range"},
        {R"({"types":"Head","nameRus":"Шлем","stack":2})", ""},
        {R"({"nameRus":"Шлем"})", ""},
    };
    PlayerData::Data& data = PlayerData::data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        data = PlayerData::Data{};
        // The log and the set-aside key are cleared for each case, or the reason or text left by
        // an earlier one could satisfy the checks.
        log.Clear();
        engine.Prefs().SetString("Hero", JsonObject::Write(data));
        engine.Prefs().SetString("HeroHead", c.document);
        engine.Prefs().DeleteKey("HeroHead.damaged");
        StartHero();
        ASSERT_TRUE(data.head);
        EXPECT_EQ(data.head->types, "Head");
        if (*c.reason) {
            EXPECT_EQ(data.head->nameRus, "Каска") << "the starting item stays";
            // The refused document may hold a bad stack; the starting item's own 1 shows that none
            // of it leaked in.
            EXPECT_EQ(data.head->stack, 1);
            EXPECT_EQ(Stored("HeroHead.damaged"), c.document);
            EXPECT_TRUE(log.Contains(c.reason));
        } else {
            EXPECT_EQ(data.head->nameRus, "Шлем");
            EXPECT_FALSE(engine.Prefs().HasKey("HeroHead.damaged"));
        }
    }
}

TEST_F(HeroLifecycleTest, TheAutosaveWaitsForAnItemOnItsWayIntoTheBag) {
    StartHero();
    const double due = engine.Time() + 1.0;
    // Stops one frame short of the due time, so that the next Step is the one in which the
    // autosave falls due. With frames of 0.25 s it would stop at 0.75. The 1e-9 keeps rounding in
    // the summed time from letting one frame too many through.
    while (engine.Time() + backend.FrameTime() < due - 1e-9)
        backend.Step();
    Head& gasMask = Fill<Head>(0, "Противогаз");
    // From here until it lands the old helmet is neither worn nor in a slot, so a save made in
    // between would lose it.
    PlayerData::data.ChangeEquipment(gasMask);
    backend.Step();
    EXPECT_FALSE(engine.Prefs().HasKey("Hero")) << "due, but the old head armour has not landed";
    backend.RunFor(0.05);
    EXPECT_NE(Stored("Slot1").find("Каска"), std::string::npos);
    EXPECT_NE(Stored("HeroHead").find("Противогаз"), std::string::npos);
}

// The gas mask comes from index 2 and the helmet lands in the first free slot, index 0. The final
// save therefore has a "Slot1" and no "Slot3", although no time passes between the change and the
// quit.
TEST_F(HeroLifecycleTest, QuittingLandsTheItemsOnTheirWayAndSavesOnceMore) {
    StartHero();
    backend.Step();
    Head& gasMask = Fill<Head>(2, "Противогаз");
    PlayerData::data.ChangeEquipment(gasMask);
    engine.Quit();
    EXPECT_NE(Stored("Slot1").find("Каска"), std::string::npos);
    EXPECT_NE(Stored("HeroHead").find("Противогаз"), std::string::npos);
    EXPECT_FALSE(engine.Prefs().HasKey("Slot3"));
}

TEST_F(HeroLifecycleTest, APlaceEmptiedByTakingOffIsSavedAsNothingWornAndStartsEmptyWithNoDoubling) {
    PlayerData::Data& data = PlayerData::data;
    StartHero();
    ASSERT_TRUE(data.TakeOff(*data.head));
    backend.RunFor(1.1);
    // The empty place is written as a marker instead of having its key removed, because a missing
    // key means that the starting item stays. Without the marker the next start would put a second
    // helmet on the hero while the first lies in the bag.
    EXPECT_EQ(Stored("HeroHead"), PlayerData::kNothingWorn);
    EXPECT_NE(Stored("Slot1").find("Каска"), std::string::npos);
    SavedGame::Checked checked = SavedGame::Check(
        {{"Hero", Stored("Hero")}, {"HeroHead", Stored("HeroHead")}, {"Slot1", Stored("Slot1")}});
    EXPECT_EQ(checked.problems, std::vector<std::string>{})
        << "a game with an empty place can be kept and loaded";

    data = PlayerData::Data{};
    StartHero();
    EXPECT_FALSE(data.head) << "not the starting item again";
    ASSERT_NE(ItemIn(0), nullptr);
    EXPECT_EQ(ItemIn(0)->nameRus, "Каска");
    EXPECT_EQ(data.body->nameRus, "Кожаная куртка");
    backend.RunFor(1.1);
    EXPECT_EQ(Stored("HeroHead"), PlayerData::kNothingWorn);
    EXPECT_FALSE(engine.Prefs().HasKey("HeroHead.damaged"));
}

// With no template copy to write over, the restore has to create the item from the document alone.
// A missing key and the marker for nothing worn both leave the place empty, and the jacket is
// refused for a head place and set aside.
TEST_F(HeroLifecycleTest, APlaceTheSceneGivesNoStartingItemRestoresTheSavedOneAnew) {
    PlayerData::Data& data = PlayerData::data;
    Head& gasMask = Make<Head>("Противогаз");
    gasMask.types = "Head";
    gasMask.radArmor = 40;
    Body& jacket = Make<Body>("Куртка");
    jacket.types = "Body";
    struct Case {
        const char* what;
        std::string document;  // under "HeroHead", none when empty
        const char* worn;      // the head armour worn after the start, "" for none
        bool keptAside;
    };
    const Case cases[] = {
        {"a head armour", JsonObject::Write(gasMask), "Противогаз", false},
        {"nothing worn", PlayerData::kNothingWorn, "", false},
        {"another kind", JsonObject::Write(jacket), "", true},
        {"no key", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data = PlayerData::Data{};
        engine.Prefs().SetString("Hero", JsonObject::Write(data));
        // Clears what the case before left, so that the last one really starts without a key.
        engine.Prefs().DeleteKey("HeroHead");
        engine.Prefs().DeleteKey("HeroHead.damaged");
        if (!c.document.empty()) engine.Prefs().SetString("HeroHead", c.document);
        StartHero([](PlayerData& hero) { hero.startHead.Reset(); });
        EXPECT_EQ(data.head ? data.head->nameRus : "", c.worn);
        // An empty place has no field to check, so 40 stands in and the comparison passes.
        EXPECT_EQ(data.head ? data.head->radArmor : 40, 40) << "every saved field";
        EXPECT_EQ(engine.Prefs().HasKey("HeroHead.damaged"), c.keptAside);
    }
}
