/*
 * Connects the body armour to the shared armour rules, passing itself and, for wear, the factory
 * that shows the repair notice. Wearing goes through PlayerData, whose `body` reference also
 * blocks dismantling.
 */
#include "items/Body.h"

#include "engine/core/ClassRegistry.h"
#include "items/ArmourFields.h"
#include "items/ArmourRules.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Body> registrar("Body");
}

void Body::OnStart() {
    LoadPictureAndFactory(messagerBody);
    // Must precede the description, which prints the effective values set here: at durability 60 a
    // stock protection of 50 becomes (60 + 20) * 50 / 100 = 40.
    DefenseControl();
    ComposeDescription();
}

void Body::Use() {
    SoundManager::PlaySound("Кнопка0");
    PlayerData::data.ChangeEquipment(*this);
}

void Body::Repair() {
    ArmourRules<Body>::Repair(*this);
}

void Body::Demount() {
    if (PlayerData::data.body == this) return;
    Dismantle();
}

void Body::DurabilityControl(int d) {
    // With durability 12 and a `d` of -10 the sum is 2, which the rule raises to 5 before
    // recomputing the protections.
    ArmourRules<Body>::DurabilityControl(*this, d, messagerBody);
}

void Body::DefenseControl() {
    ArmourRules<Body>::DefenseControl(*this);
}

void Body::ComposeDescription() {
    if (ChooseNames())
        ComposeDescriptionRus();
    else
        ComposeDescriptionEng();
}

void Body::ComposeDescriptionRus() {
    description = ArmourRules<Body>::DescriptionRus(*this);
}

void Body::ComposeDescriptionEng() {
    description = "";
}

void Body::FillMainMessage() {
    // Wear and repair update the numbers but not the text, so it is composed again before the
    // window gets the item.
    ComposeDescription();
    if (HasFactory(messagerBody)) messagerBody->SendBodyMessage(*this);
}

void Body::Describe(engine::ClassDescription<Body>& d) {
    DescribeArmourFields(d);
    d.Field("messagerBody", &Body::messagerBody);
    DescribeArmourOperations(d);
}
