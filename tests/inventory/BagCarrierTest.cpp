// The bag on its own: everything it needs of the hero comes from the carrier installed, not the record.
#include <gtest/gtest.h>

#include "inventory/BagCarrier.h"
#include "inventory/Inventory.h"
#include "items/Ammo.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "state/PlayerData.h"
#include "tests/inventory/BagFixture.h"

namespace {
// Answers the bag from plain fields that a test sets, and keeps what the bag reports back. The
// carried weight starts at -1, which no sum of these weights gives, so a report that never came
// would show.
struct Carrier final : BagCarrier {
    int capacity = 2;
    const ItemMain* worn = nullptr;
    WeaponOne* weapon = nullptr;
    float carried = -1;
    mutable int notices = 0;

    int Capacity() const override { return capacity; }
    void ForEachWorn(const std::function<void(const ItemMain&)>& visit) const override {
        if (worn) visit(*worn);
    }
    void SetCarriedWeight(float weight) override { carried = weight; }
    WeaponOne* FirstWeapon() const override { return weapon; }
    void ShowNoRoomNotice() const override { ++notices; }
};

class BagCarrierTest : public BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        BagCarrier::Install(&carrier);
    }
    void TearDown() override {
        // Must come before the fixture is destroyed: the installed pointer leads to a member of
        // this object.
        BagCarrier::Install(record);
        BagFixture::TearDown();
    }
    // Read while the fixture is being constructed, before SetUp installs the test's own carrier,
    // so it holds the one to put back.
    BagCarrier* record = &BagCarrier::Installed();
    Carrier carrier;
};
}  // namespace

TEST_F(BagCarrierTest, TheBagAsksItsCarrierAndLeavesTheRecordAlone) {
    const float recordWeight = PlayerData::data.weight;
    carrier.worn = &Make<Head>("Каска", 1, 1, 3);
    carrier.weapon = &Make<WeaponOne>("ПМ");
    Fill<Ammo>(0, "9x18", 4, 30, 0.5f);
    // Index 0 is taken and the capacity is 2, so index 1 is the last one the bag may offer.
    EXPECT_EQ(bag->FindEmptySlot(), 1);
    Fill<Ammo>(1, "9x19", 1, 30);
    EXPECT_EQ(bag->FindEmptySlot(), -1) << "slot 2 is free but beyond the carrier's capacity";

    bag->CalculateInventoryWeight();
    // 4 rounds at 0.5 make 2, and the helmet's 3 brings it to 5.
    EXPECT_FLOAT_EQ(carrier.carried, 5) << "two of the stack's weight plus the worn item's";
    EXPECT_TRUE(bag->DeleteAmmoOne("9x18", 3));
    EXPECT_EQ(carrier.weapon->ammo_num, 3);
    EXPECT_FALSE(bag->DeleteAmmoTwo("9x18", 1)) << "this carrier wears no second weapon";

    // One 9x18 round is left after the three taken, so both slots within the capacity are still
    // occupied.
    bag->AddItemAfterUpdate(Make<Ammo>("9x20", 1, 30));
    backend.RunFor(0.05);
    EXPECT_EQ(carrier.notices, 1);
    EXPECT_EQ(PlayerData::data.weight, recordWeight);
}

TEST_F(BagCarrierTest, WithoutACarrierNoSlotTakesNewItemsAndTheNoticeIsOnlyLogged) {
    BagCarrier::Install(nullptr);
    EXPECT_EQ(bag->FindEmptySlot(), -1);
    bag->AddItemAfterUpdate(Make<Ammo>("9x18", 1, 30));
    backend.RunFor(0.05);
    EXPECT_EQ(Notices(), 0);
    EXPECT_TRUE(log.Contains("no window factory"));
}
