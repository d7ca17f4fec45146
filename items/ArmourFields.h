/*
 * Two templates register an armour type's members by name, so a type lacking one of them fails to
 * compile. The caller runs them around the registration of its own window factory field.
 */
#pragma once
// Head and body armour carry the same record and operations; they are described once for both kinds.
#include "engine/reflect/ClassDescription.h"
#include "items/ItemMain.h"

template <class Armour>
void DescribeArmourFields(engine::ClassDescription<Armour>& d) {
    // `template` is required because the type of `d` depends on `Armour`; without it the `<` would
    // be parsed as a comparison.
    d.template Inherit<ItemMain>();
    d.Field("category", &Armour::category);
    d.Field("categoryEng", &Armour::categoryEng);
    d.Field("radArmor", &Armour::radArmor);
    d.Field("flameArmor", &Armour::flameArmor);
    d.Field("electroArmor", &Armour::electroArmor);
    d.Field("chemistryArmor", &Armour::chemistryArmor);
    d.Field("psiArmor", &Armour::psiArmor);
    d.Field("mutArmor", &Armour::mutArmor);
    d.Field("armor", &Armour::armor);
    // The effective values are described too, but each armour's OnStart derives them again from
    // the stock values and durability, replacing what was there.
    d.Field("radArmorTrue", &Armour::radArmorTrue);
    d.Field("flameArmorTrue", &Armour::flameArmorTrue);
    d.Field("electroArmorTrue", &Armour::electroArmorTrue);
    d.Field("chemistryArmorTrue", &Armour::chemistryArmorTrue);
    d.Field("psiArmorTrue", &Armour::psiArmorTrue);
    d.Field("mutArmorTrue", &Armour::mutArmorTrue);
    d.Field("armorTrue", &Armour::armorTrue);
    d.Field("durability", &Armour::durability);
}

template <class Armour>
void DescribeArmourOperations(engine::ClassDescription<Armour>& d) {
    d.Operation("Repair", &Armour::Repair);
    d.Operation("Demount", &Armour::Demount);
    d.Operation("DurabilityControl", &Armour::DurabilityControl);
}
