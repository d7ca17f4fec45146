// The bag's rules: where new items go, the add-item task, deleting, ammunition draws and weight.
#include <gtest/gtest.h>

#include "inventory/Inventory.h"
#include "items/Ammo.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Consumables.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/inventory/BagFixture.h"

using namespace engine;

using InventoryTest = BagFixture;

// FindEmptySlot returns a zero-based index, or -1 when it finds nothing. Two limits bound the
// search: the worn backpack's slotsCount and the length of the list, whichever is smaller. FillAll
// takes a half-open range, so FillAll(0, 10) holds slots 0 to 9: with a capacity of 10 the answer
// is -1, and with 40 it is 10.
TEST_F(InventoryTest, FreeSlotSearchKeepsToTheBackpacksCapacityAndTheList) {
    PlayerData::data.backpack->slotsCount = 10;
    FillAll(0, 10);
    EXPECT_EQ(bag->FindEmptySlot(), -1) << "slot 11 is free but beyond the capacity";
    PlayerData::data.backpack->slotsCount = 40;
    EXPECT_EQ(bag->FindEmptySlot(), 10);
    FillAll(10, kSlots);
    EXPECT_EQ(bag->FindEmptySlot(), -1) << "a backpack larger than the list stops at its end";
    // No frame runs between the destruction and the search, so a destroyed item has to count as
    // gone at once and not at the end of the frame.
    engine.Destroy(*ItemIn(4));
    EXPECT_EQ(bag->FindEmptySlot(), 4) << "a destroyed item frees its slot";
}

// Unlike the search for a free slot, this one ignores the capacity: with room for 4, the stack in
// slot 9 is still found. Slot 2 comes first but is full at 30 of 30, slot 9 has one unit of room
// at 29 of 30, and slot 10 holds another name. Names are compared exactly, so a capital X finds
// nothing.
TEST_F(InventoryTest, StackSearchGoesOverTheWholeListAndNeedsRoom) {
    PlayerData::data.backpack->slotsCount = 4;
    Fill<Ammo>(2, "9x18", 30, 30);
    Fill<Ammo>(9, "9x18", 29, 30);
    Fill<Ammo>(10, "9x19", 1, 30);
    EXPECT_EQ(bag->FindEmptySlotForStack("9x18"), 9);
    EXPECT_EQ(bag->FindEmptySlotForStack("9X18"), -1);
}

// AddItem tries a stack of the same name first and then the first free slot. It works on a copy
// either way: the item handed in stays alive with its own count, and the caller still has to deal
// with it.
TEST_F(InventoryTest, AddItemCopiesIntoAStackWithRoomOrTheFirstFreeSlot) {
    FillAll(0, 3);
    ItemMain& knife = Make<ItemMain>("Нож");
    bag->AddItem(knife);
    ASSERT_NE(ItemIn(3), nullptr);
    EXPECT_NE(ItemIn(3), &knife) << "a copy, not the item handed in";
    EXPECT_EQ(ItemIn(3)->nameRus, "Нож");
    EXPECT_FALSE(knife.IsCut());

    // Room means that the stack is below its maximum before the addition, not that the whole
    // amount fits. 25 of 30 has room, so all 10 units go in and the stack ends at 35.
    Fill<Ammo>(7, "5.45x39", 25, 30);
    Ammo& box = Make<Ammo>("5.45x39", 10, 30);
    bag->AddItem(box);
    EXPECT_EQ(ItemIn(7)->stack, 35) << "no cap, and the stack wins over free slots before it";
    EXPECT_EQ(box.stack, 10);
    EXPECT_EQ(ItemIn(4), nullptr);

    // The same box can be added again because the first call left its 10 units alone. Slot 7 now
    // holds 35 of 30 and counts as full, so the copy goes to slot 4, the first free one after the
    // knife in slot 3.
    bag->AddItem(box);
    EXPECT_EQ(ItemIn(4)->stack, 10) << "every stack of the name is full: the first free slot";
}

// The language is set to English first, so the Russian title shows that AddItem's notice does not
// follow the setting.
TEST_F(InventoryTest, AFullBagRefusesWithTheRussianNoticeWhateverTheLanguage) {
    PlayerData::data.language = "ENG";
    FillAll(0, kSlots);
    Fill<Consumables>(5, "Аптечка", 2, 5);
    struct Case {
        const char* what;
        int maxStack;
        int notices;
    };
    // A non-stacking item needs a free slot even when a stack of its name has room.
    const Case cases[] = {{"no stack of its name has room", 5, 0}, {"it does not stack", 1, 1}};
    // The first case brings a name the bag does not hold. The second brings the name in slot 5,
    // where 2 of 5 leaves room, but with a maximum of 1 of its own, and that sends it to the
    // search for a free slot. Each refusal adds exactly one notice, and slot 5 keeps its 2 units.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Notices();
        ItemMain& other = Make<Consumables>(c.maxStack == 1 ? "Аптечка" : "Бинт", 1, c.maxStack);
        bag->AddItem(other);
        EXPECT_EQ(Notices(), before + 1);
        EXPECT_EQ(NoticeTitle(), "Инвентарь полон");
    }
    EXPECT_EQ(ItemIn(5)->stack, 2);
}

// AddItemAfterUpdate differs from AddItem in two ways: it lands the item after a delay, and it
// does not look for a stack. Slot 5 has room for the 10 units (5 of 30), yet they arrive as a
// separate stack in slot 6.
TEST_F(InventoryTest, AddItemTaskWaitsNeverStacksAndTakesASlotFreedMeanwhile) {
    FillAll(0, 5);
    Fill<Ammo>(5, "9x18", 5, 30);
    Ammo& box = Make<Ammo>("9x18", 10, 30);
    bag->AddItemAfterUpdate(box);
    EXPECT_TRUE(bag->AddsWaiting());
    EXPECT_EQ(ItemIn(6), nullptr) << "nothing before 0.03 s";
    backend.RunFor(Inventory::kAddItemDelay + 0.02);
    EXPECT_FALSE(bag->AddsWaiting());
    ASSERT_NE(ItemIn(6), nullptr);
    EXPECT_EQ(ItemIn(6)->stack, 10);
    EXPECT_EQ(ItemIn(5)->stack, 5);

    // The bag is full when the task is queued, and slot 2 is freed before the delay ends. The copy
    // lands there, so the slot is chosen when the task runs and not when it is asked for.
    FillAll(7, kSlots);
    bag->AddItemAfterUpdate(box);
    engine.Destroy(*ItemIn(2));
    backend.RunFor(0.05);
    ASSERT_NE(ItemIn(2), nullptr);
    EXPECT_EQ(ItemIn(2)->nameRus, "9x18");
}

// The task depends on time passing while the bag is active. Switching the bag off therefore has to
// finish the waiting adds on the spot, and an add made while it is off lands within the call. No
// time is run in this test, so both items must be there at once.
TEST_F(InventoryTest, AHiddenBagLandsItemsAtOnceInsteadOfLosingThem) {
    bag->AddItemAfterUpdate(Make<ItemMain>("Фонарик"));
    bag->Owner().SetActive(false);  // a tab switched away while the task waits
    EXPECT_FALSE(bag->AddsWaiting());
    ASSERT_NE(ItemIn(0), nullptr);
    bag->AddItemAfterUpdate(Make<ItemMain>("Дозиметр"));
    ASSERT_NE(ItemIn(1), nullptr);
    EXPECT_EQ(ItemIn(1)->nameRus, "Дозиметр");
}

// Here the notice follows the player's language, unlike the one from AddItem. Slot 3 has room for
// the name at 5 of 30, but the task looks for a free slot, finds none and reports a full bag.
TEST_F(InventoryTest, AddItemTaskIntoAFullBagShowsTheNoticeInThePlayersLanguage) {
    FillAll(0, kSlots);
    Fill<Ammo>(3, "9x18", 5, 30);
    for (const char* language : {"RUS", "ENG"}) {
        PlayerData::data.language = language;
        bag->AddItemAfterUpdate(Make<Ammo>("9x18", 1, 30));
        backend.RunFor(0.05);
        EXPECT_EQ(NoticeTitle(), std::string(language) == "RUS" ? "Инвентарь полон" : "Inventory full!");
    }
    EXPECT_EQ(ItemIn(3)->stack, 5) << "the task never stacks";
}

// With TaskTakes the task owns the item handed in and destroys its object whether or not the copy
// found a slot, so the caller must not use the item afterwards. The first pass leaves the copy in
// slot 0; the second fills the whole bag over it, which is why slot 0 then reads as filler.
TEST_F(InventoryTest, AnItemHandedOverToTheTaskGoesOnceItsCopyLandedOrFoundNoRoom) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "a full bag" : "a free slot");
        if (full) FillAll(0, kSlots);
        ItemMain& carried = Make<ItemMain>("Фонарик");
        // The reference is taken while the object is alive: it turns false when the object goes,
        // whereas carried itself would dangle.
        const Ref<SceneObject> object(carried.Owner());
        bag->AddItemAfterUpdate(carried, Inventory::Handing::TaskTakes);
        backend.RunFor(0.05);
        EXPECT_FALSE(object);
        EXPECT_EQ(ItemIn(0)->nameRus, full ? "Хлам0" : "Фонарик");
    }
}

// Both functions compare names exactly, so a lower-case first letter matches nothing. With two
// items of one name, a call deletes the one in the lower slot and leaves the other.
TEST_F(InventoryTest, DeleteItemAndFindItemGoByExactName) {
    Fill<ItemMain>(2, "Фонарик");
    ItemMain& second = Fill<ItemMain>(4, "Фонарик");
    EXPECT_FALSE(bag->FindItem("фонарик"));
    EXPECT_FALSE(bag->DeleteItem("фонарик"));
    EXPECT_TRUE(bag->FindItem("Фонарик"));
    // The object has to be fetched before the deletion, since slot 2 no longer leads to it
    // afterwards.
    SceneObject& object = ItemIn(2)->Owner();
    EXPECT_TRUE(bag->DeleteItem("Фонарик"));
    EXPECT_EQ(ItemIn(2), nullptr);
    EXPECT_FALSE(object.IsCut()) << "the item goes, its object stays";
    EXPECT_EQ(ItemIn(4), &second);
    EXPECT_TRUE(log.Contains("Удал. Фонарик"));
}

// A draw takes the smaller of the request and the first matching stack, and does not go on to the
// next stack for the rest. Asking for 10 from stacks of 5 and 30 gains 5, uses up the first and
// leaves the 30 alone. The result is true whenever a stack of the name exists, even if the draw
// falls short or takes nothing.
TEST_F(InventoryTest, AmmunitionIsDrawnFromTheFirstStackOnly) {
    struct Case {
        std::vector<int> stacks;
        int request;
        std::vector<int> left;  // -1: used up and destroyed
        int gained;
    };
    const Case cases[] = {
        {{5, 30}, 10, {-1, 30}, 5}, {{30}, 10, {20}, 10}, {{10}, 10, {-1}, 10},
        {{7}, 0, {7}, 0},           {{7}, -5, {7}, 0},  // a magazine over its capacity: the stack must not
                                                        // grow
    };
    // The bag is not emptied between cases: slot 2 keeps its 30 from the first case. That does not
    // disturb the later ones, because each refills slot 1 and the draw stops at the first stack.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "request " << c.request << " from " << c.stacks.size() << " stacks");
        for (std::size_t i = 0; i < c.stacks.size(); ++i)
            Fill<Ammo>(static_cast<int>(i) + 1, "5.45x39", c.stacks[i], 60);
        WeaponOne& rifle = *PlayerData::data.weaponOne;
        // A draw adds to what the magazine holds, so the count is reset for gained to be this
        // case's draw alone.
        rifle.ammo_num = 0;
        EXPECT_TRUE(bag->DeleteAmmoOne("5.45x39", c.request));
        EXPECT_EQ(rifle.ammo_num, c.gained);
        for (std::size_t i = 0; i < c.left.size(); ++i) {
            ItemMain* left = ItemIn(static_cast<int>(i) + 1);
            EXPECT_EQ(left ? left->stack : -1, c.left[i]);
        }
    }
    EXPECT_FALSE(bag->DeleteAmmoTwo("12x70", 5));
    Fill<Ammo>(8, "9x18", 8, 60);
    EXPECT_TRUE(bag->DeleteAmmoTwo("9x18", 5));
    EXPECT_EQ(PlayerData::data.weaponTwo->ammo_num, 5);
    EXPECT_TRUE(log.Contains("- 5 патрон 9x18"));
    EXPECT_TRUE(log.Contains("-5 cartridges of 5.45x39 asked for, none are drawn"));
}

// The stack in the bag counts 3 x 0.5 = 1.5 and the worn items 2 + 1 + 1.5 + 4 + 0.7 = 9.2,
// together 10.7. Multiplying the backpack by its stack of 3 would give 12.1. The static weight is
// a whole number with the fraction dropped: 10, not 11.
TEST_F(InventoryTest, WeightCountsStacksInTheBagAndEveryWornItemOnce) {
    Fill<Ammo>(6, "9x18", 3, 30, 0.5f);
    PlayerData::Data& data = PlayerData::data;
    data.weaponOne->weight = 2;
    data.weaponTwo->weight = 1;
    data.head->weight = 1.5f;
    data.body->weight = 4;
    data.backpack->weight = 0.7f;
    data.backpack->stack = 3;  // the worn items' stack is not applied
    bag->CalculateInventoryWeight();
    EXPECT_FLOAT_EQ(data.weight, 10.7f);
    EXPECT_EQ(Inventory::weight, 10);
}
