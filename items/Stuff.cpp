/*
 * Describes a piece of gear and hands it to its detail window. The start fills messagerStuff,
 * which FillMainMessage later sends through, and the text is composed both at the start and before
 * each showing.
 */
#include "items/Stuff.h"

#include "engine/core/ClassRegistry.h"
#include "items/ItemText.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Stuff> registrar("Stuff");
}

void Stuff::OnStart() {
    LoadPictureAndFactory(messagerStuff);
    ComposeDescription();
}

void Stuff::Demount() {
    Dismantle();
}

void Stuff::ComposeDescription() {
    if (ChooseNames())
        ComposeDescriptionRus();
    else
        ComposeDescriptionEng();
}

void Stuff::ComposeDescriptionRus() {
    description = "Ср.Цена: <color=white>" + std::to_string(price) + "₽</color>";
    // The weight of the whole stack, and no unit after it.
    description += "\nВес: <color=white>" + ItemText::Real(weight * static_cast<float>(stack)) + "</color>";
}

void Stuff::ComposeDescriptionEng() {
    description = "";
}

void Stuff::FillMainMessage() {
    // Composed again because price, stack or language may have changed since the start.
    ComposeDescription();
    if (HasFactory(messagerStuff)) messagerStuff->SendStuffMessage(*this);
}

void Stuff::Describe(engine::ClassDescription<Stuff>& d) {
    d.Inherit<ItemMain>();
    d.Field("typeStuff", &Stuff::typeStuff);
    d.Field("damageGrenade", &Stuff::damageGrenade);
    d.Field("messagerStuff", &Stuff::messagerStuff);
    d.Operation("Demount", &Stuff::Demount);
}
