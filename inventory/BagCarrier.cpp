/*
 * Answers every question as a carrier with nothing would, and keeps one program-wide pointer to
 * the carrier in force. That pointer is never null: Install(nullptr) goes back to `none`, so
 * Installed can return a reference.
 */
#include "inventory/BagCarrier.h"

#include "inventory/Inventory.h"

namespace {
BagCarrier none;
BagCarrier* installed = &none;
}  // namespace

int BagCarrier::Capacity() const {
    return 0;
}

void BagCarrier::ForEachWorn(const std::function<void(const ItemMain&)>&) const {}

void BagCarrier::SetCarriedWeight(float) {}

WeaponOne* BagCarrier::FirstWeapon() const {
    return nullptr;
}

WeaponTwo* BagCarrier::SecondWeapon() const {
    return nullptr;
}

bool BagCarrier::Trading() const {
    return false;
}

void BagCarrier::ShowNoRoomNotice() const {
    Inventory::ShowNoRoomNotice({}, {});
}

BagCarrier& BagCarrier::Installed() {
    return *installed;
}

void BagCarrier::Install(BagCarrier* carrier) {
    installed = carrier ? carrier : &none;
}
