// Putting on equipment from the bag: the copy worn, the chosen item gone, the item taken off landing
// 0.03 s later, and the change refused when that item would have nowhere to land.
#include <gtest/gtest.h>

#include "engine/reflect/JsonObject.h"
#include "items/Backpack.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/inventory/BagFixture.h"

using namespace engine;

namespace {

std::string Saved(const ItemMain& item) {
    return JsonObject::Write(item);
}

using ChangeEquipmentTest = BagFixture;

}  // namespace

TEST_F(ChangeEquipmentTest, TheItemWornAlreadyChangesNothing) {
    PlayerData::Data& data = PlayerData::data;
    Head* worn = data.head.Get();
    data.ChangeEquipment(*worn);
    EXPECT_EQ(data.head.Get(), worn);
    EXPECT_FALSE(bag->AddsWaiting());
}

TEST_F(ChangeEquipmentTest, AHeadArmourFromASlotIsWornAsACopyAndTheOldOneLandsLater) {
    PlayerData::Data& data = PlayerData::data;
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
