/*
 * Gives cartridges their item behaviour: starting loads the picture and window factory and
 * composes the text, while throwing away and dismantling are handed to the base class. The
 * description contains the stack count, so it is composed again each time the window is to be
 * filled.
 */
#include "items/Ammo.h"

#include "engine/core/ClassRegistry.h"
#include "items/ItemText.h"
#include "sound/SoundManager.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Ammo> registrar("Ammo");
}

void Ammo::OnStart() {
    LoadPictureAndFactory(messager);
    ComposeDescription();
}

void Ammo::Use() {
    SoundManager::PlaySound("Кнопка0");
}

void Ammo::Delete() {
    ThrowAway();
}

void Ammo::Demount() {
    Dismantle();
}

void Ammo::ComposeDescription() {
    if (ChooseNames())
        ComposeDescriptionRus();
    else
        ComposeDescriptionEng();
}

void Ammo::ComposeDescriptionRus() {
    description = "\n Тип пули: <color=white>" + category + "</color>";
    description += "\n\n Кол-во патронов: <color=white>(" + std::to_string(stack) + " шт.)</color>";
    description += "\n\n пробиваемость: <color=white>(" + ItemText::Real(penetration) + ")</color>";
    description += "\n останавливающ.: <color=white>(" + ItemText::Real(stopping) + ")</color>";
    // The price is widened to 64 bits before multiplying, because price times stack may not fit an
    // int; 50 a cartridge at a stack of 30 shows 1500.
    description += "\n СР.Цена: <color=white>" + ItemText::Whole(static_cast<std::int64_t>(price) * stack) +
                   "₽</color>";
    description +=
        "\n\n Вес: <color=white>" + ItemText::Real(weight * static_cast<float>(stack)) + "</color> кг";
}

void Ammo::ComposeDescriptionEng() {
    description = "";
}

void Ammo::FillMainMessage() {
    ComposeDescription();
    // The factory is used only after this check; without one the description is still refreshed,
    // but no window is requested.
    if (HasFactory(messager)) messager->SendAmmoMessage(*this);
}

void Ammo::Describe(engine::ClassDescription<Ammo>& d) {
    d.Inherit<ItemMain>();
    d.Field("category", &Ammo::category);
    d.Field("categoryEng", &Ammo::categoryEng);
    d.Field("penetration", &Ammo::penetration);
    d.Field("stopping", &Ammo::stopping);
    d.Field("explosive", &Ammo::explosive);
    d.Operation("Demount", &Ammo::Demount);
}
