/*
 * Debug operations that act straight on the equipment in the process-wide PlayerData record,
 * skipping an empty place.
 */
#include "screens/TestGame.h"

#include "engine/core/ClassRegistry.h"
#include "engine/services/Log.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"

namespace {
const engine::ClassRegistrar<TestGame> registrar("TestGame");
}

void TestGame::TestDurability() {
    PlayerData::Data& data = PlayerData::data;
    if (data.body) data.body->DurabilityControl(-5);
    if (data.head) data.head->DurabilityControl(-5);
}

void TestGame::SaveInventory() {}

// Each call does one thing only: with ammo_num at 1 the first call shoots and leaves 0, and the
// second reloads without shooting.
void TestGame::ShootWeapon1() {
    WeaponOne* weapon = PlayerData::data.weaponOne.Get();
    if (!weapon) {
        engine::Log::Write(DisplayText() + ": no weapon in hand to shoot");
        return;
    }
    if (weapon->ammo_num >= 1) {
        --weapon->ammo_num;
        // The weapon's shootMode is handed over as the sound's name, so an empty one gives a log
        // line and no sound.
        SoundManager::PlaySound(weapon->shootMode);
    } else {
        weapon->ReloadWeapon();
        SoundManager::PlaySound(weapon->reloadMode);
    }
}

void TestGame::Describe(engine::ClassDescription<TestGame>& d) {
    d.Operation("TestDurability", &TestGame::TestDurability);
    d.Operation("SaveInventory", &TestGame::SaveInventory);
    d.Operation("ShootWeapon1", &TestGame::ShootWeapon1);
}
