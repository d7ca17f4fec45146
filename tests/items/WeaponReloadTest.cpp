// Reloading from the bag and putting items on from it, on a bag scene: the number asked for is the
// free magazine space of the weapon the operation runs on, the cartridges go to the weapon in hand,
// and the reload sound plays whatever was found.
#include <gtest/gtest.h>

#include "items/Ammo.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/inventory/BagFixture.h"

using namespace engine;

namespace {

// The tests below run once for each weapon class, so both must keep the same ammo fields and the
// same reload behaviour.
template <class Weapon>
class WeaponReloadTest : public BagFixture {
protected:
    // Picks the record's field by the weapon type at compile time. It dereferences the reference,
    // so a weapon of that type has to be in hand already.
    static Weapon& InHand() {
        if constexpr (std::is_same_v<Weapon, WeaponOne>)
            return *PlayerData::data.weaponOne;
        else
            return *PlayerData::data.weaponTwo;
    }
    bool Played(const std::string& sound) const { return log.Contains("sound \"" + sound + "\""); }
};

using Kinds = ::testing::Types<WeaponOne, WeaponTwo>;
TYPED_TEST_SUITE(WeaponReloadTest, Kinds);

}  // namespace

TYPED_TEST(WeaponReloadTest, AsksForTheFreeMagazineSpaceAndPlaysTheReloadSound) {
    struct Case {
        int max, num, stack, numAfter, stackAfter;
    };
    // 30 with 10 loaded asks for 20: the magazine fills and 50 drops to 30. A full magazine asks
    // for 0 and changes nothing. 8 with 2 loaded asks for 6 but finds 4, which gives 6 loaded and
    // an empty stack.
    for (const Case c : {Case{30, 10, 50, 30, 30}, {30, 30, 50, 30, 50}, {8, 2, 4, 6, 0}}) {
        SCOPED_TRACE(testing::Message() << c.max << "/" << c.num << " from " << c.stack);
        TypeParam& weapon = this->InHand();
        weapon.ammo_type = "9х18";
        weapon.ammo_max = c.max;
        weapon.ammo_num = c.num;
        Ammo& rounds = this->template Fill<Ammo>(0, "9х18", c.stack, 60, 0.01f);
        this->log.Clear();
        weapon.ReloadWeapon();
        EXPECT_EQ(weapon.ammo_num, c.numAfter);
        // The stack is read only when some of it should be left; one that was used up is judged by
        // its slot instead.
        if (c.stackAfter > 0) {
            EXPECT_EQ(rounds.stack, c.stackAfter);
        }
        EXPECT_TRUE(this->log.Contains("- " + std::to_string(c.max - c.num) + " патрон 9х18"));
        EXPECT_TRUE(this->Played("перезарядка"));
        // The slot is looked at after a frame has passed, so that a used up stack has had time to
        // go.
        this->backend.Step();
        EXPECT_EQ(this->ItemIn(0) == nullptr, c.stackAfter == 0);
        // Frees the slot for the next case, which fills slot 0 again.
        this->Slot(0).item = nullptr;
    }
}

TYPED_TEST(WeaponReloadTest, WithoutItsCartridgesOnlyLogsAndPlays) {
    TypeParam& weapon = this->InHand();
    weapon.ammo_type = "5,45х39";
    weapon.ammo_max = 30;
    // The bag isn't empty: it holds cartridges of another name, which must be neither taken nor
    // counted as a match.
    Ammo& other = this->template Fill<Ammo>(0, "9х18", 50, 60);
    this->log.Clear();
    weapon.ReloadWeapon();
    EXPECT_EQ(weapon.ammo_num, 0);
    EXPECT_EQ(other.stack, 50);
    EXPECT_TRUE(this->log.Contains("Нет патрон"));
    EXPECT_TRUE(this->Played("перезарядка"));
    // The shortage is told in the log alone, with no notice window for the player.
    EXPECT_EQ(this->Notices(), 0);
}

TYPED_TEST(WeaponReloadTest, AWeaponInTheBagAsksForItsOwnSpaceAndCreditsTheOneInHand) {
    TypeParam& inHand = this->InHand();
    inHand.ammo_max = 30;
    inHand.ammo_num = 25;
    TypeParam& spare = this->template Fill<TypeParam>(1, "Запасной");
    spare.ammo_type = inHand.ammo_type;
    // The spare is empty, so it asks for 8 - 0 = 8, although the weapon in hand has room for only
    // 5.
    spare.ammo_max = 8;
    this->template Fill<Ammo>(0, inHand.ammo_type, 50, 60);
    spare.ReloadWeapon();
    EXPECT_EQ(spare.ammo_num, 0);
    EXPECT_EQ(inHand.ammo_num, 33);  // past its own capacity: the space asked for was the spare's
}

class PutOnFromTheBagTest : public BagFixture {};

TEST_F(PutOnFromTheBagTest, UsePutsTheItemOnAndEmptiesItsSlot) {
    struct Case {
        ItemMain& item;
        // Reads the record when called, not when the table is built, so it gives what is worn
        // after Use.
        std::function<ItemMain*()> worn;
    };
    const Case cases[] = {
        {Fill<Head>(0, "Противогаз"), [] { return PlayerData::data.head.Get(); }},
        {Fill<Body>(1, "Защитный костюм"), [] { return PlayerData::data.body.Get(); }},
        {Fill<Backpack>(2, "Армейский рюкзак"), [] { return PlayerData::data.backpack.Get(); }},
        {Fill<WeaponOne>(3, "СВД"), [] { return PlayerData::data.weaponOne.Get(); }},
        {Fill<WeaponTwo>(4, "АПС"), [] { return PlayerData::data.weaponTwo.Get(); }},
    };
    // Case 2 is the backpack. It gets as many slots as the bag has, because the weapons in slots 3
    // and 4 are still to be used after it is put on.
    dynamic_cast<Backpack&>(cases[2].item).slotsCount = kSlots;
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.item.nameRus);
        // Copied before Use, so that the comparison doesn't depend on the bag's item still being
        // there afterwards.
        const std::string name = c.item.nameRus;
        log.Clear();
        c.item.Use();
        EXPECT_TRUE(log.Contains("sound \"Кнопка0\""));
        ASSERT_NE(c.worn(), nullptr);
        // Compared by name and not by address, which leaves open whether the worn item is the same
        // object or a copy.
        EXPECT_EQ(c.worn()->nameRus, name);
        EXPECT_EQ(ItemIn(i), nullptr);
    }
    // Gives the swap a few frames to settle before looking for the items worn earlier, all of
    // which must have come back to the bag.
    backend.RunFor(0.1);
    for (const char* takenOff : {"Каска", "Бронежилет", "Рюкзак туриста", "АК-74", "ПМ"})
        EXPECT_TRUE(bag->FindItem(takenOff)) << takenOff;
}
