// Putting on equipment from the bag: the copy worn, the chosen item gone, the item taken off landing
// 0.03 s later, and the change refused when that item would have nowhere to land. Taking off: the place
// empty, the item landing the same way, or refused with nothing moved.
#include <gtest/gtest.h>

#include <functional>

#include "engine/reflect/JsonObject.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/inventory/BagFixture.h"

using namespace engine;

namespace {

// Gives the item's saved form as text, which can still be compared after the item itself is gone.
std::string Saved(const ItemMain& item) {
    return JsonObject::Write(item);
}

using ChangeEquipmentTest = BagFixture;

}  // namespace

// Had the change run, the place would hold a copy at another address and the old item would be
// queued for the bag; the pointer and the queue rule out both.
TEST_F(ChangeEquipmentTest, TheItemWornAlreadyChangesNothing) {
    PlayerData::Data& data = PlayerData::data;
    Head* worn = data.head.Get();
    data.ChangeEquipment(*worn);
    EXPECT_EQ(data.head.Get(), worn);
    EXPECT_FALSE(bag->AddsWaiting());
}

TEST_F(ChangeEquipmentTest, AHeadArmourFromASlotIsWornAsACopyAndTheOldOneLandsLater) {
    PlayerData::Data& data = PlayerData::data;
    // The end index is exclusive: this fills slots 0 and 1, which makes slot 2 the first free one
    // and the place where the old helmet has to land.
    FillAll(0, 2);
    Head& gasMask = Fill<Head>(4, "Противогаз");
    gasMask.radArmor = 40;
    const std::string chosen = Saved(gasMask);
    const Ref<SceneObject> chosenObject = &gasMask.Owner();
    const Ref<SceneObject> oldObject = &data.head->Owner();

    data.ChangeEquipment(gasMask);
    ASSERT_TRUE(data.head);
    EXPECT_EQ(Saved(*data.head), chosen);
    EXPECT_EQ(ItemIn(4), nullptr);
    EXPECT_EQ(ItemIn(2), nullptr) << "nothing lands before 0.03 s";
    backend.RunFor(0.05);
    ASSERT_NE(ItemIn(2), nullptr);
    EXPECT_EQ(ItemIn(2)->nameRus, "Каска");
    EXPECT_TRUE(chosenObject && oldObject) << "a head armour's change leaves the scene objects";
}

// The bag is full but for the slot the rifle itself occupies. The rifle's leaving makes the room,
// so the change is accepted without a notice. A Ref tests false once its object is destroyed,
// which shows both scene objects going.
TEST_F(ChangeEquipmentTest, AFirstWeaponTakesBothSceneObjectsAndTheOldOneLandsInTheSlotTheNewOneLeft) {
    PlayerData::Data& data = PlayerData::data;
    FillAll(0, kSlots - 1);
    WeaponOne& rifle = Fill<WeaponOne>(kSlots - 1, "Винтовка Мосина");
    const Ref<SceneObject> chosenObject = &rifle.Owner();
    const Ref<SceneObject> oldObject = &data.weaponOne->Owner();
    data.ChangeEquipment(rifle);
    EXPECT_EQ(data.weaponOne->nameRus, "Винтовка Мосина");
    EXPECT_FALSE(chosenObject);
    EXPECT_FALSE(oldObject);
    backend.RunFor(0.05);
    ASSERT_NE(ItemIn(kSlots - 1), nullptr);
    EXPECT_EQ(ItemIn(kSlots - 1)->nameRus, "АК-74");
    EXPECT_EQ(Notices(), 0);
}

// Neither chosen item frees a usable slot by leaving. With the small backpack worn the capacity
// would be 4, slots 0 to 3 are taken and the emptied slot 8 lies beyond them. The pistol leaves
// slot kSlots - 1, outside the present capacity of kSlots - 2.
TEST_F(ChangeEquipmentTest, AChangeThatWouldLeaveNoSlotForTheItemTakenOffIsRefused) {
    PlayerData::Data& data = PlayerData::data;
    data.backpack->slotsCount = kSlots - 2;
    FillAll(0, kSlots - 2);
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<ItemMain*()> worn;
    };
    Backpack& small = Fill<Backpack>(8, "Вещмешок");  // its slot lies beyond its own 4
    small.slotsCount = 4;
    WeaponTwo& pistol = Fill<WeaponTwo>(kSlots - 1, "АПС");  // beyond the capacity
    const Case cases[] = {
        {"a smaller backpack", [&] { data.ChangeEquipment(small); }, [&] { return data.backpack.Get(); }},
        {"an item from beyond the capacity", [&] { data.ChangeEquipment(pistol); },
         [&] { return data.weaponTwo.Get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemMain* before = c.worn();
        const int notices = Notices();
        c.change();
        EXPECT_EQ(c.worn(), before);
        EXPECT_EQ(Notices(), notices + 1);
        EXPECT_EQ(NoticeTitle(), "Инвентарь полон");
        EXPECT_FALSE(bag->AddsWaiting());
    }
    EXPECT_EQ(ItemIn(8), &small);
    EXPECT_EQ(ItemIn(kSlots - 1), &pistol);
}

// One slot is free. The first change sends the old helmet towards it; until that lands the slot
// still looks empty, but the second change has to count it as taken and is refused with the single
// notice.
TEST_F(ChangeEquipmentTest, ItemsStillOnTheirWayCountAgainstTheFreeSlots) {
    PlayerData::Data& data = PlayerData::data;
    FillAll(0, kSlots - 1);
    Head& gasMask = Make<Head>("Противогаз");  // from no slot: the old one needs the last free one
    Head& helmet = Make<Head>("Шлем сталкера");
    data.ChangeEquipment(gasMask);
    data.ChangeEquipment(helmet);
    EXPECT_EQ(data.head->nameRus, "Противогаз") << "the one free slot is spoken for";
    backend.RunFor(0.05);
    EXPECT_EQ(ItemIn(kSlots - 1)->nameRus, "Каска");
    EXPECT_EQ(Notices(), 1);
}

// The landing slot is chosen on landing, under the new capacity. Slot 0 was free when the army
// backpack left it, but FillAll then takes slots 0 to 5, so the old backpack goes to slot 6,
// beyond the old capacity of 2.
TEST_F(ChangeEquipmentTest, ABackpackChangesTheCapacityAtOnce) {
    PlayerData::Data& data = PlayerData::data;
    data.backpack->slotsCount = 2;
    Backpack& army = Fill<Backpack>(0, "Армейский рюкзак");
    army.slotsCount = 8;
    data.ChangeEquipment(army);
    EXPECT_EQ(data.backpack->slotsCount, 8);
    FillAll(0, 6);
    backend.RunFor(0.05);
    ASSERT_NE(ItemIn(6), nullptr);
    EXPECT_EQ(ItemIn(6)->nameRus, "Рюкзак туриста");
}

TEST_F(ChangeEquipmentTest, TakingOffEmptiesThePlaceAndTheItemLandsInTheFirstFreeSlotAsItWas) {
    PlayerData::Data& data = PlayerData::data;
    FillAll(0, 3);
    data.weaponOne->ammo_num = 5;  // the magazine goes with the weapon
    data.head->durability = 40;
    data.head->weight = 2;
    struct Case {
        const char* what;
        std::function<ItemMain*()> worn;
        bool objectGoes;  // the first weapon's whole scene object goes, as in a change
    };
    const Case cases[] = {
        {"first weapon", [&] { return data.weaponOne.Get(); }, true},
        {"second weapon", [&] { return data.weaponTwo.Get(); }, false},
        {"head", [&] { return data.head.Get(); }, false},
        {"body", [&] { return data.body.Get(); }, false},
    };
    // Slots 0 to 2 are filled, so the first item lands in slot 3 and each later one a slot
    // further, the body armour in 6.
    int free = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemMain& worn = *c.worn();
        // Kept as text because TakeOff destroys the first weapon's object, so `worn` must not be
        // read after that call.
        const std::string before = Saved(worn);
        const Ref<SceneObject> object = &worn.Owner();
        EXPECT_TRUE(data.TakeOff(worn));
        EXPECT_EQ(c.worn(), nullptr) << "the place is empty at once";
        EXPECT_EQ(static_cast<bool>(object), !c.objectGoes);
        EXPECT_EQ(ItemIn(free), nullptr) << "nothing lands before 0.03 s";
        backend.RunFor(0.05);
        ASSERT_NE(ItemIn(free), nullptr);
        EXPECT_EQ(Saved(*ItemIn(free)), before);
        ++free;
    }
    EXPECT_EQ(Notices(), 0);
    EXPECT_FLOAT_EQ(data.weight, 2) << "counted once, in the bag";
}

TEST_F(ChangeEquipmentTest, TakingOffIsRefusedWithNothingMovedWhenTheItemWouldHaveNowhereToLand) {
    PlayerData::Data& data = PlayerData::data;
    Head& spare = Fill<Head>(0, "Противогаз");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<ItemMain*()> worn;
        const char* notice;  // the title, "" for none
    };
    // The cases build on one another, so their order matters. With a capacity of kSlots - 1, the
    // second leaves slot kSlots - 2 as the last usable one and sends the helmet towards it; in the
    // third it lands and the bag is full. The last opens one more slot, so the backpack's refusal
    // cannot come from lack of room.
    const Case cases[] = {
        {"an item that is not worn", [] {}, [&]() -> ItemMain* { return &spare; }, ""},
        {"the last free slot spoken for",
         [&] {
             FillAll(1, kSlots - 2);
             data.ChangeEquipment(Make<Head>("Шлем"));
         },
         [&] { return data.weaponTwo.Get(); }, "Инвентарь полон"},
        // The helmet taken off has landed in it; the free slot beyond the capacity takes nothing.
        {"a full bag", [&] { backend.RunFor(0.05); }, [&] { return data.body.Get(); }, "Инвентарь полон"},
        // With room to spare: without a backpack the bag takes nothing.
        {"the backpack", [&] { data.backpack->slotsCount = kSlots; }, [&] { return data.backpack.Get(); },
         "Рюкзак не снять"},
    };
    data.backpack->slotsCount = kSlots - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        ItemMain* worn = c.worn();
        const std::string before = Saved(*worn);
        const int notices = Notices();
        // In the second case the helmet is already on its way, so the queue is compared with its
        // state before the call, not with an empty one.
        const bool waiting = bag->AddsWaiting();
        EXPECT_FALSE(data.TakeOff(*worn));
        ASSERT_TRUE(Ref<ItemMain>(worn)) << "the item stays";
        EXPECT_EQ(Saved(*worn), before);
        EXPECT_EQ(bag->AddsWaiting(), waiting) << "nothing more is on its way into the bag";
        EXPECT_EQ(Notices(), notices + (*c.notice ? 1 : 0));
        if (*c.notice) {
            EXPECT_EQ(NoticeTitle(), c.notice);
        }
    }
    EXPECT_EQ(data.backpack->nameRus, "Рюкзак туриста");
    EXPECT_EQ(data.body->nameRus, "Бронежилет");
    EXPECT_EQ(data.weaponTwo->nameRus, "ПМ");
}
