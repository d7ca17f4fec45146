/*
 * Registers the fields and operations of both weapons through templates, so a weapon class must
 * have members with exactly these names and fitting types, or it does not compile.
 */
#pragma once
// Both weapons carry the same record and operations; they are described once for both kinds.
#include "engine/reflect/ClassDescription.h"
#include "items/ItemMain.h"

template <class Weapon>
void DescribeWeaponFields(engine::ClassDescription<Weapon>& d) {
    // Brings in the base item's description, so a weapon's Describe needs no Inherit of its own.
    d.template Inherit<ItemMain>();
    d.Field("category", &Weapon::category);
    d.Field("categoryEng", &Weapon::categoryEng);
    d.Field("shootMode", &Weapon::shootMode);
    d.Field("reloadMode", &Weapon::reloadMode);
    d.Field("durability", &Weapon::durability);
    d.Field("minDamage", &Weapon::minDamage);
    d.Field("maxDamage", &Weapon::maxDamage);
    d.Field("ammo_type", &Weapon::ammo_type);
    d.Field("ammo_max", &Weapon::ammo_max);
    d.Field("ammo_num", &Weapon::ammo_num);
}

// Use and Delete are absent because ItemMain describes them and the call reaches the weapon's
// override.
template <class Weapon>
void DescribeWeaponOperations(engine::ClassDescription<Weapon>& d) {
    d.Operation("Repair", &Weapon::Repair);
    d.Operation("Demount", &Weapon::Demount);
    d.Operation("ReloadWeapon", &Weapon::ReloadWeapon);
    d.Operation("DurabilityControl", &Weapon::DurabilityControl);
}
