/*
 * Implements the backpack's use, repair, dismantling and window text. Wearing it is delegated to
 * PlayerData, and the reference kept there also decides whether it may be dismantled. Starting
 * must load the window factory before a window can be sent.
 */
#include "items/Backpack.h"

#include "engine/core/ClassRegistry.h"
#include "items/ItemText.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Backpack> registrar("Backpack");
}

void Backpack::OnStart() {
    LoadPictureAndFactory(messagerBackpack);
    ComposeDescription();
}

void Backpack::Use() {
    SoundManager::PlaySound("Кнопка0");
    PlayerData::data.ChangeEquipment(*this);
}

void Backpack::Repair() {
    // A durability of 99 goes to 100 with the sound; one of 120 stays at 120, silently.
    if (durability > 99) return;
    durability = 100;
    SoundManager::PlaySound("Кнопка0");
}

void Backpack::Demount() {
    // The test is for this very object, not its name, so a second backpack of the same article can
    // still be dismantled while one is worn.
    if (PlayerData::data.backpack == this) return;
    Dismantle();
}

// Empty, yet registered below under the name the armours use, so a call by that name finds an
// operation here as well.
void Backpack::DurabilityControl(int) {}

void Backpack::ComposeDescription() {
    if (ChooseNames())
        ComposeDescriptionRus();
    else
        ComposeDescriptionEng();
}

void Backpack::ComposeDescriptionRus() {
    description = "\nСР.Цена: <color=white>" + std::to_string(price) + "₽</color>";
    description += "\n\nВес: <color=white>" + ItemText::Real(weight) + " кг</color>";
}

void Backpack::ComposeDescriptionEng() {
    description = "";
}

void Backpack::FillMainMessage() {
    ComposeDescription();
    if (HasFactory(messagerBackpack)) messagerBackpack->SendBackpackMessage(*this);
}

void Backpack::Describe(engine::ClassDescription<Backpack>& d) {
    d.Inherit<ItemMain>();
    d.Field("messagerBackpack", &Backpack::messagerBackpack);
    d.Field("slotsCount", &Backpack::slotsCount);
    d.Field("durability", &Backpack::durability);
    d.Operation("Repair", &Backpack::Repair);
    d.Operation("Demount", &Backpack::Demount);
    d.Operation("DurabilityControl", &Backpack::DurabilityControl);
}
