#pragma once
// The hero's record as the bag's carrier: the worn backpack's capacity, the five worn items, the
// record's weight, its weapons, the trader flag and its window factory and language for the notice.
// And as the items' holder: the record's language and weight. Installed for both before any scene exists.
#include "inventory/BagCarrier.h"
#include "items/ItemHolder.h"

class RecordCarrier final : public BagCarrier, public ItemHolder {
public:
    int Capacity() const override;
    void ForEachWorn(const std::function<void(const ItemMain&)>& visit) const override;
    void SetCarriedWeight(float weight) override;
    WeaponOne* FirstWeapon() const override;
    WeaponTwo* SecondWeapon() const override;
    bool Trading() const override;
    void ShowNoRoomNotice() const override;

    bool IsRussian() const override;
    void TakeOffWeight(float weight) override;
};
