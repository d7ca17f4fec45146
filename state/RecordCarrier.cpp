/*
 * Serves the bag's and the items' requests straight from the one hero's record, so the carrier
 * holds no state of its own and each answer is current. One file-local instance is installed under
 * both interfaces during static initialisation.
 */
#include "state/RecordCarrier.h"

#include "inventory/Inventory.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
struct Installer {
    // The member is constructed before this body runs, so its address is valid when handed out,
    // and static storage keeps it so until exit.
    Installer() {
        BagCarrier::Install(&carrier);
        ItemHolder::Install(&carrier);
    }
    RecordCarrier carrier;
} installer;
}  // namespace

int RecordCarrier::Capacity() const {
    return PlayerData::data.BagCapacity();
}

void RecordCarrier::ForEachWorn(const std::function<void(const ItemMain&)>& visit) const {
    PlayerData::data.ForEachWorn([&visit](PlayerData::Data::Place, const auto& worn) {
        // An empty place is skipped, so the visitor needs no null test.
        if (worn) visit(*worn);
    });
}

void RecordCarrier::SetCarriedWeight(float weight) {
    PlayerData::data.weight = weight;
}

WeaponOne* RecordCarrier::FirstWeapon() const {
    return PlayerData::data.weaponOne.Get();
}

WeaponTwo* RecordCarrier::SecondWeapon() const {
    return PlayerData::data.weaponTwo.Get();
}

bool RecordCarrier::Trading() const {
    return PlayerData::data.trading;
}

void RecordCarrier::ShowNoRoomNotice() const {
    Inventory::ShowNoRoomNotice(PlayerData::data.messager, PlayerData::data.IsRussian());
}

bool RecordCarrier::IsRussian() const {
    return PlayerData::data.IsRussian();
}

void RecordCarrier::TakeOffWeight(float weight) {
    // Relative to the current total, which SetCarriedWeight instead overwrites.
    PlayerData::data.weight -= weight;
}
