// One slot: what it shows, drag and drop through the pointer and the point test, opening, and its
// saved entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "inventory/InventorySlot.h"
#include "items/Ammo.h"
#include "items/Consumables.h"
#include "state/PlayerData.h"
#include "tests/inventory/BagFixture.h"

using namespace engine;

namespace {

// An item that says which window it was asked for.
class ProbeItem : public ItemMain {
public:
    // The window is only logged, so a test can tell from the text which of the two was asked for,
    // and for which item.
    void FillMainMessage() override { Log::Write("main window " + nameRus); }
    void FillTradeMessage(bool buy) override { Log::Write((buy ? "buy window " : "sell window ") + nameRus); }
    static void Describe(ClassDescription<ProbeItem>& d) { d.Inherit<ItemMain>(); }
};
const ClassRegistrar<ProbeItem> registrar("ProbeItem");

class InventorySlotTest : public BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        // One picture shared by every slot: the tests compare the reference itself, so an icon
        // equals the mask only when the slot really put it there.
        mask = std::make_shared<Picture>(Picture{"Image/UI/mask", {}});
        for (InventorySlot* s : slots)
            s->uiMask = mask;
    }

    const Image& Icon(int i) { return *Slot(i).Owner().Children().front()->GetComponent<Image>(); }
    Vec3 IconAt(int i) { return Slot(i).Owner().Children().front()->WorldPosition(); }
    const Label& StackLabel(int i) { return *Slot(i).stackT; }

    // Press on `from`, move over each point in turn, release at the last one; each stop lasts at least one
    // physics step.
    void Drag(int from, std::initializer_list<Vec2> path) {
        // The pointer goes down before the slot is told of the touch, and up before the slot is
        // told of the release, so the slot finds the pointer already where it should be both
        // times.
        backend.PointerDown(At(from));
        Slot(from).touchMethod(true);
        backend.StepFrames(2);
        for (Vec2 p : path) {
            backend.PointerMove(p);
            backend.StepFrames(2);
        }
        // The release is at the last point of the path, so the path must not be empty.
        backend.PointerUp(*(path.end() - 1));
        Slot(from).touchMethod(false);
        backend.StepFrames(2);
    }

    PictureRef mask;
};

}  // namespace

TEST_F(InventorySlotTest, ShowsThePictureAndTheCountOnlyForStackableItems) {
    // One unit out of a possible 20 still shows its count, while the lamp, with a largest stack of
    // 1, shows none: the limit decides, not the number held.
    ItemMain& medkit = Fill<Consumables>(0, "Аптечка", 1, 20);
    medkit.sprite = std::make_shared<Picture>(Picture{"Image/Consumables/Аптечка", {}});
    Fill<ItemMain>(1, "Фонарик");
    backend.Step();
    EXPECT_EQ(Icon(0).picture, medkit.sprite);
    EXPECT_EQ(StackLabel(0).Text(), "1");
    EXPECT_TRUE(StackLabel(0).Visible());
    EXPECT_FALSE(StackLabel(1).Visible());
    EXPECT_EQ(Icon(2).picture, mask);
    EXPECT_EQ(StackLabel(2).Text(), "0");
    EXPECT_FALSE(StackLabel(2).Visible());

    engine.Destroy(medkit);
    backend.Step();
    EXPECT_EQ(Icon(0).picture, mask) << "an item destroyed elsewhere shows on the next step";
}

TEST_F(InventorySlotTest, TheEdgeTakesTheItemsRarityAndAFreeSlotItsOwnColours) {
    Image& frame = Slot(0).Owner().AddComponent<Image>();
    Slot(0).edge = Ref<Image>(frame);
    ItemMain& item = Fill<ItemMain>(0, "Фонарик");
    // A default colour, expected for no quality, for "common" and for a word that is no rarity,
    // such as "pistol".
    const Color plain;
    // Channels are written as bytes over 255, so 0xa3 is 163 / 255, about 0.64. The plain rows at
    // both ends also show that a rarity's colour does not stay on after the quality changes.
    const struct {
        const char* quality;
        Color edge;
    } cases[] = {{"", plain},
                 {"common", plain},
                 {"rare", {0xa3 / 255.0f, 0xcc / 255.0f, 0x62 / 255.0f, 1}},
                 {"legend", {0xef / 255.0f, 0xe9 / 255.0f, 0xda / 255.0f, 1}},
                 {"myth", {0xe8 / 255.0f, 0x71 / 255.0f, 0x4f / 255.0f, 1}},
                 {"pistol", plain}};
    for (const auto& c : cases) {
        item.quality = c.quality;
        backend.StepFrames(2);  // at least one physics step
        EXPECT_EQ(frame.color, c.edge) << c.quality;
    }
    item.quality = "myth";
    backend.StepFrames(2);  // at least one physics step
    engine.Destroy(item);
    backend.StepFrames(2);  // at least one physics step
    EXPECT_EQ(frame.color, plain) << "the slot's item is gone";
}

// The drop makes a new item in the target and destroys the source's, but leaves the saved entry
// alone. That entry goes only when the emptied slot is itself saved, so a game ended between the
// two still finds the item in its old save.
TEST_F(InventorySlotTest, DragOntoAFreeSlotMovesACopyAndTheNextSaveForgetsTheSourcesEntry) {
    Consumables& medkit = Fill<Consumables>(0, "Аптечка", 3, 5, 0.4f);
    medkit.heal = 30;
    backend.Step();  // started: its names and window factory are set, as the copy's will be
    Slot(0).Save();
    // A Ref turns empty when its object is destroyed, so it can be tested after the drag where a
    // plain pointer would dangle.
    const Ref<SceneObject> object = &medkit.Owner();
    // The copy has another address, so the two are compared by their saved text, which covers the
    // persisted fields.
    const std::string before = JsonObject::Write(medkit);

    // Passing over index 3 first shows that a later slot replaces an earlier target and that the
    // earlier one gets nothing.
    Drag(0, {At(3), At(4)});
    ASSERT_NE(ItemIn(4), nullptr);
    EXPECT_EQ(JsonObject::Write(*ItemIn(4)), before);
    EXPECT_EQ(ItemIn(3), nullptr);
    EXPECT_EQ(ItemIn(0), nullptr);
    EXPECT_FALSE(object) << "the source's item goes with its object";
    EXPECT_TRUE(engine.Prefs().HasKey("Slot1")) << "until the whole bag is saved, the old save stays whole";
    Slot(0).Save();
    EXPECT_FALSE(engine.Prefs().HasKey("Slot1"));
    EXPECT_EQ(Icon(0).picture, mask);
    EXPECT_EQ(IconAt(0), Slot(0).Owner().WorldPosition()) << "the picture snaps back";
}

TEST_F(InventorySlotTest, DragOntoAStackOfOneArticleMergesAndOntoAnotherOrAFullOneExchanges) {
    Ammo& a = Fill<Ammo>(0, "9x18", 20, 30);
    Ammo& b = Fill<Ammo>(1, "9x18", 15, 30);
    // 20 + 15 is 35 against a limit of 30, so the target fills up and 5 stay behind.
    Drag(0, {At(1)});
    EXPECT_EQ(ItemIn(1), &b);
    EXPECT_EQ(b.stack, 30);
    EXPECT_EQ(ItemIn(0), &a) << "what does not fit stays";
    EXPECT_EQ(a.stack, 5);

    Ammo& other = Fill<Ammo>(2, "5.45x39", 3, 30);
    Drag(0, {At(2)});
    EXPECT_EQ(ItemIn(0), &other);
    EXPECT_EQ(ItemIn(2), &a);
    // Index 2 now holds the remaining 5 and index 1 the full 30. The article is the same but there
    // is no room, so the two items change places whole.
    Drag(2, {At(1)});
    EXPECT_EQ(ItemIn(2), &b) << "a full stack exchanges";
    EXPECT_EQ(ItemIn(1), &a);

    Ammo& d = Fill<Ammo>(4, "9x18", 25, 30);
    // 25 + 5 is exactly 30, so nothing remains in the source. The two full stacks then hold 60,
    // the sum of the three that were made.
    Drag(1, {At(4)});
    EXPECT_EQ(d.stack, 30);
    EXPECT_EQ(ItemIn(1), nullptr) << "a source that gave every unit is free";
    EXPECT_EQ(Icon(1).picture, mask);
    EXPECT_EQ(b.stack + d.stack, 20 + 15 + 25) << "no unit made or lost";
}

TEST_F(InventorySlotTest, ThePictureFollowsThePointerAndTheLastSlotPassedTakesTheDrop) {
    Fill<Consumables>(2, "Аптечка");
    Slot(6).type = InventorySlot::typeEnum::WeaponOne;
    backend.PointerDown(At(2));
    Slot(2).touchMethod(true);
    backend.Step();
    backend.PointerMove(At(6));
    backend.Step();
    // The slots stand in a row at y = 600, so this point has no collider under it.
    const Vec2 empty{640, 200};
    backend.PointerMove(empty);
    backend.Step();
    EXPECT_FLOAT_EQ(IconAt(2).x, empty.x);
    EXPECT_FLOAT_EQ(IconAt(2).y, empty.y);
    EXPECT_EQ(Slot(2).secondSlot.Get(), &Slot(6)) << "the target stays chosen over empty space";
    // The Canvas is on the picture only during the drag: it is found here and must be gone one
    // step after the release.
    const auto* raised = Slot(2).Owner().Children().front()->GetComponent<Canvas>();
    ASSERT_NE(raised, nullptr) << "the dragged picture draws above every slot";
    EXPECT_EQ(raised->sortingOrder, 1);
    Slot(2).touchMethod(false);
    backend.Step();
    EXPECT_EQ(Slot(2).Owner().Children().front()->GetComponent<Canvas>(), nullptr);
    ASSERT_NE(ItemIn(6), nullptr) << "any item goes into any slot that takes part, whatever its type";
    EXPECT_EQ(ItemIn(6)->nameRus, "Аптечка");
    EXPECT_EQ(ItemIn(2), nullptr);
}

TEST_F(InventorySlotTest, NeitherItselfNorASlotOutOfDragAndDropIsATarget) {
    ItemMain& lamp = Fill<ItemMain>(0, "Фонарик");
    Slot(1).dragAndDrop = false;
    // The path ends over empty space on purpose: a target passed on the way would stay chosen
    // there, so a wrongly accepted slot would still receive the item.
    Drag(0, {At(0), At(1), {At(1).x, 300}});
    EXPECT_EQ(ItemIn(0), &lamp);
    EXPECT_EQ(ItemIn(1), nullptr);
    EXPECT_EQ(IconAt(0), Slot(0).Owner().WorldPosition());
}

TEST_F(InventorySlotTest, TheDealerIsLoggedOnceEachTimeADraggedItemComesOverIt) {
    SceneObject& dealer = engine.GetScene().Find("Canvas")->CreateChild("Dealer");
    dealer.SetTag("Dealer");
    // The area covers x from 540 to 740 and y from 250 to 350, so the path below enters it, leaves
    // it at y = 150 and enters it again.
    dealer.localPosition = {640, 300, 0};
    dealer.size = {200, 100};
    dealer.AddComponent<BoxCollider2D>();
    Fill<ItemMain>(0, "Фонарик");
    backend.PointerDown(At(0));
    Slot(0).touchMethod(true);
    for (const Vec2 p : {Vec2{640, 300}, Vec2{640, 150}, Vec2{640, 300}}) {
        backend.PointerMove(p);
        backend.RunFor(0.5);  // many physics steps at each point
    }
    Slot(0).touchMethod(false);
    backend.Step();
    const auto lines = log.Lines();
    // Two entries give two lines, however many physics steps each stay lasted.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Dealer"), 2);
}

TEST_F(InventorySlotTest, ATargetChosenForAnItemThatWentIsNotUsedForTheNextOne) {
    ItemMain& lamp = Fill<ItemMain>(0, "Фонарик");
    backend.PointerDown(At(0));
    Slot(0).touchMethod(true);
    backend.Step();
    backend.PointerMove(At(5));
    backend.Step();
    // Index 5 is already the chosen target here, and the release below finds no item to move.
    engine.Destroy(lamp);  // used up from its window while held
    Slot(0).touchMethod(false);
    backend.Step();
    // Put into the same source slot after the release: a target left over from the first drag
    // would carry this item off to index 5.
    ItemMain& next = Fill<ItemMain>(0, "Дозиметр");
    backend.Step();
    EXPECT_EQ(ItemIn(0), &next);
    EXPECT_EQ(ItemIn(5), nullptr);
}

TEST_F(InventorySlotTest, PutItemFillsAFreeSlotOrAStackWithRoomAndLeavesTheGivenItemAlone) {
    Ammo& given = Make<Ammo>("9x18", 10, 30);
    // A free slot takes a copy, so the given item stays with its owner. The second call adds its
    // 10 units to the copy's 10, and the given item still has 10 at the end.
    Slot(0).PutItem(given);
    ASSERT_NE(ItemIn(0), nullptr);
    EXPECT_NE(ItemIn(0), &given);
    Slot(0).PutItem(given);
    EXPECT_EQ(ItemIn(0)->stack, 20);
    EXPECT_EQ(StackLabel(0).Text(), "20");
    Fill<Ammo>(1, "9x18", 30, 30);
    Slot(1).PutItem(given);
    EXPECT_EQ(ItemIn(1)->stack, 30) << "a full stack takes nothing";
    EXPECT_EQ(given.stack, 10);
}

TEST_F(InventorySlotTest, OpeningGivesTheSellWindowWhileTradingAndTheItemsWindowOtherwise) {
    ItemMain& probe = Make<ProbeItem>("Дозиметр");
    Slot(0).item = &probe;
    Slot(0).OpenThisSlot();
    PlayerData::data.trading = true;
    Slot(0).OpenThisSlot();
    // This slot is empty: opening it must do nothing, even while trading.
    Slot(1).OpenThisSlot();
    EXPECT_TRUE(log.Contains("main window Дозиметр"));
    EXPECT_TRUE(log.Contains("sell window Дозиметр"));
}

TEST_F(InventorySlotTest, SaveAndLoadRestoreTheKindWithEveryPersistedField) {
    Ammo& saved = Fill<Ammo>(0, "7.62x54", 12, 40, 0.02f);
    // Set by hand because Make leaves it alone; the saved text has to name the kind of item to be
    // made again.
    saved.types = "Ammo";
    saved.penetration = 3.5f;
    saved.category = "Бронебойные";
    Slot(0).Save();
    const std::string text = engine.Prefs().GetString("Slot1");
    EXPECT_NE(text.find("\"penetration\":3.5"), std::string::npos) << text;

    // Only the slot's reference is dropped. The saved item lives on in the scene, so a different
    // address proves that Load made a new one.
    Slot(0).item.Reset();
    Slot(0).Load();
    auto* restored = dynamic_cast<Ammo*>(ItemIn(0));
    ASSERT_NE(restored, nullptr);
    EXPECT_NE(restored, &saved);
    EXPECT_EQ(JsonObject::Write(*restored), text);

    ItemMain& kept = Fill<ItemMain>(1, "Фонарик");
    Slot(1).Load();
    EXPECT_EQ(ItemIn(1), &kept) << "no saved entry: the slot keeps what it holds";

    Slot(0).item.Reset();
    // Saving an empty slot removes its entry, so an item that is gone does not return with the
    // next load.
    Slot(0).Save();
    EXPECT_FALSE(engine.Prefs().HasKey("Slot1"));
}

TEST_F(InventorySlotTest, ADamagedOrUnknownEntryIsLoggedKeptAsideAndChangesNothing) {
    // In order: text cut short, a class that is not an item, a word where a number belongs, an
    // array instead of an object, then values out of range. A stack needs at least one unit, so 0
    // is refused like -5, and neither price nor weight may be negative.
    const std::string cases[] = {
        R"({"types":"Ammo","stack":)",
        R"({"types":"Camera","nameRus":"x"})",
        R"({"types":"Ammo","penetration":"много"})",
        R"([1,2])",
        R"({"types":"Ammo","stack":-5})",
        R"({"types":"Ammo","stack":0})",
        R"({"types":"Ammo","price":-100})",
        R"({"types":"Ammo","weight":-1})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // A new item each round, so the check below compares with the one this round put in.
        ItemMain& scenes = Fill<ItemMain>(2, "Фонарик");
        // Index 2 saves under "Slot3". The copy kept aside is replaced each round, and comparing
        // it with this round's text shows that it was.
        engine.Prefs().SetString("Slot3", text);
        // Without this, the message from an earlier case would satisfy the check below.
        log.Clear();
        Slot(2).Load();
        backend.Step();
        EXPECT_EQ(ItemIn(2), &scenes);
        EXPECT_EQ(engine.Prefs().GetString("Slot3.damaged"), text);
        EXPECT_TRUE(log.Contains("\"Slot3\" cannot be restored"));
    }
}
