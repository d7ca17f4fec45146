#pragma once
// What the bag asks of whoever carries it: how many slots take new items, the items worn beside it,
// where its carried weight goes, the weapons its cartridges are drawn into, whether the trader is open
// and the notice when a waiting item finds no room. The hero's record installs its own when the game
// starts. These are for a bag on its own: no capacity, nothing worn, no trader, the notice only logged.
#include <functional>

class ItemMain;
class WeaponOne;
class WeaponTwo;

class BagCarrier {
public:
    virtual ~BagCarrier() = default;

    virtual int Capacity() const;
    // `visit(worn)` for each worn item in the order the weight adds them; an empty place is skipped.
    virtual void ForEachWorn(const std::function<void(const ItemMain&)>& visit) const;
    virtual void SetCarriedWeight(float weight);
    virtual WeaponOne* FirstWeapon() const;
    virtual WeaponTwo* SecondWeapon() const;
    virtual bool Trading() const;
    virtual void ShowNoRoomNotice() const;

    // The carrier installed, or this one.
    static BagCarrier& Installed();
    static void Install(BagCarrier* carrier);
};
