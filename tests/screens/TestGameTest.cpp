// The debug panel's shot: a cartridge less and the shot sound, or, with an empty magazine, a reload from
// the bag and the reload sound once more after the reload's own.
#include <gtest/gtest.h>

#include "items/Ammo.h"
#include "items/WeaponOne.h"
#include "screens/TestGame.h"
#include "state/PlayerData.h"
#include "tests/inventory/BagFixture.h"

namespace {

class TestGameTest : public BagFixture {
protected:
    int Played(const std::string& sound) const { return log.Count("sound \"" + sound + "\""); }
};

}  // namespace

TEST_F(TestGameTest, ShootWeapon1FiresOneCartridgeOrReloadsAnEmptyMagazine) {
    WeaponOne& rifle = *PlayerData::data.weaponOne;
    rifle.ammo_type = "9х18";
    rifle.ammo_max = 8;
    rifle.ammo_num = 3;
    Fill<Ammo>(0, "9х18", 20, 60, 0.01f);
    TestGame& debug = engine.GetScene().CreateObject("Debug").AddComponent<TestGame>();

    log.Clear();
    debug.ShootWeapon1();
    EXPECT_EQ(rifle.ammo_num, 2);
    EXPECT_EQ(Played(rifle.shootMode), 1);
    EXPECT_EQ(Played(rifle.reloadMode), 0);

    rifle.ammo_num = 0;
    log.Clear();
    debug.ShootWeapon1();
    EXPECT_EQ(rifle.ammo_num, 8) << "reloaded from the bag, nothing fired";
    EXPECT_EQ(Played(rifle.shootMode), 0);
    EXPECT_EQ(Played(rifle.reloadMode), 2) << "the reload's own sound, then the panel's";
}
