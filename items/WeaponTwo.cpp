/*
 * Binds the shared weapon rules to the second weapon's place, so it is checked against
 * PlayerData's weaponTwo and draws ammunition with DeleteAmmoTwo. Its operations otherwise run as
 * the first weapon's do; what differs is the window message and the order of the description.
 */
#include "items/WeaponTwo.h"

#include "engine/core/ClassRegistry.h"
#include "items/WeaponFields.h"
#include "items/WeaponRules.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<WeaponTwo> registrar("WeaponTwo");
using Rules = WeaponRules<WeaponTwo>;
}  // namespace

void WeaponTwo::OnStart() {
    LoadPictureAndFactory(messager);
    ComposeDescription();
}

void WeaponTwo::Use() {
    SoundManager::PlaySound("Кнопка0");
    PlayerData::data.ChangeEquipment(*this);
}

void WeaponTwo::Repair() {
    Rules::Repair(*this);
}

void WeaponTwo::Demount() {
    // Only the very weapon in this place is refused: the reference is compared with this object,
    // so another of the same name can be dismantled.
    if (Rules::RefuseWorn(*this, PlayerData::data.weaponTwo, kDemountInHandRus, kDemountInHandEng)) return;
    Dismantle();
}

void WeaponTwo::Delete() {
    if (Rules::RefuseWorn(*this, PlayerData::data.weaponTwo, kThrowInHandRus, kThrowInHandEng)) return;
    ThrowAway();
}

void WeaponTwo::ReloadWeapon() {
    Rules::Reload(*this, &Inventory::DeleteAmmoTwo);
}

void WeaponTwo::DurabilityControl(int d) {
    // From 5, a change of -8 leaves 0. After that a positive change does nothing either, and only
    // Repair brings the weapon back.
    Rules::DurabilityControl(*this, d);
}

void WeaponTwo::ComposeDescription() {
    if (ChooseNames())
        ComposeDescriptionRus();
    else
        ComposeDescriptionEng();
}

void WeaponTwo::ComposeDescriptionEng() {
    description = "";
}

void WeaponTwo::FillMainMessage() {
    // Composed first so that the window gets the current cartridge count and durability.
    ComposeDescription();
    if (HasFactory(messager)) messager->SendWeaponTwoMessage(*this);
}

void WeaponTwo::Describe(engine::ClassDescription<WeaponTwo>& d) {
    DescribeWeaponFields(d);
    DescribeWeaponOperations(d);
}

void WeaponTwo::ComposeDescriptionRus() {
    // The price comes before the magazine here, and the cartridge has a caption of its own.
    description = Rules::Damage(*this) + Rules::Class(*this) + Rules::Price(*this) + Rules::Magazine(*this) +
                  "\nТип патронов: <color=white>(" + ammo_type + " мм)</color>" +
                  ItemText::DurabilityLine(durability) + Rules::Weight(*this);
}
