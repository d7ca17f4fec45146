#pragma once
// The English description a window shows where an item kind composes none: lines made from the item's
// own figures, for display only (the item's `description` stays as its kind sets it).
#include <string>

class ItemMain;
class Head;
class Body;
class WeaponOne;
class WeaponTwo;
class Backpack;
class Stuff;
class Consumables;
class Ammo;

class EnglishLines {
public:
    static std::string Of(const Head& item);
    static std::string Of(const Body& item);
    static std::string Of(const WeaponOne& item);
    static std::string Of(const WeaponTwo& item);
    static std::string Of(const Backpack& item);
    static std::string Of(const Stuff& item);
    static std::string Of(const Consumables& item);
    static std::string Of(const Ammo& item);

private:
    // Price of the stack and its weight, the last lines of every kind.
    static std::string PriceAndWeight(const ItemMain& item);
    template <class Armour>
    static std::string OfArmour(const Armour& a);
    template <class Weapon>
    static std::string OfWeapon(const Weapon& w);
};
