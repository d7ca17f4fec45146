/*
 * Binds the shared weapon rules to the first weapon's place: the worn reference checked is
 * PlayerData's weaponOne, and ammunition is drawn with DeleteAmmoOne. The start loads the picture
 * and factory before anything can be shown, and the window text is composed again on each opening.
 */
#include "items/WeaponOne.h"

#include "engine/core/ClassRegistry.h"
#include "items/WeaponFields.h"
#include "items/WeaponRules.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<WeaponOne> registrar("WeaponOne");
using Rules = WeaponRules<WeaponOne>;
}  // namespace

void WeaponOne::OnStart() {
    // The factory goes into the base item's own `messager` field, which RefuseWorn also sends its
    // notices through.
    LoadPictureAndFactory(messager);
    ComposeDescription();
}

void WeaponOne::Use() {
    SoundManager::PlaySound("Кнопка0");
    PlayerData::data.ChangeEquipment(*this);
}

void WeaponOne::Repair() {
    Rules::Repair(*this);
}

void WeaponOne::Demount() {
    // The check must come before Dismantle, which takes off weight and destroys the object at
    // once.
    if (Rules::RefuseWorn(*this, PlayerData::data.weaponOne, kDemountInHandRus, kDemountInHandEng)) return;
    Dismantle();
}

void WeaponOne::Delete() {
    if (Rules::RefuseWorn(*this, PlayerData::data.weaponOne, kThrowInHandRus, kThrowInHandEng)) return;
    ThrowAway();
}

void WeaponOne::ReloadWeapon() {
    // With ammo_max 30 and ammo_num 12 the bag is asked for 18 cartridges.
    Rules::Reload(*this, &Inventory::DeleteAmmoOne);
}

void WeaponOne::DurabilityControl(int d) {
    Rules::DurabilityControl(*this, d);
}

void WeaponOne::ComposeDescription() {
    if (ChooseNames())
        ComposeDescriptionRus();
    else
        ComposeDescriptionEng();
}

void WeaponOne::ComposeDescriptionEng() {
    description = "";
}

void WeaponOne::FillMainMessage() {
    ComposeDescription();
    if (HasFactory(messager)) messager->SendWeaponOneMessage(*this);
}

void WeaponOne::Describe(engine::ClassDescription<WeaponOne>& d) {
    DescribeWeaponFields(d);
    DescribeWeaponOperations(d);
}

void WeaponOne::ComposeDescriptionRus() {
    // Here the magazine and cartridge come before the durability, and the price follows it.
    description = Rules::Damage(*this) + Rules::Class(*this) + Rules::Magazine(*this) + "\n<color=white>(" +
                  ammo_type + " мм)</color>" + ItemText::DurabilityLine(durability) + Rules::Price(*this) +
                  Rules::Weight(*this);
}
