/*
 * Applies the shared armour rules to the head armour's own fields and worn place. PlayerData does
 * the wearing, and its `head` reference keeps the worn piece from being dismantled.
 */
#include "items/Head.h"

#include "engine/core/ClassRegistry.h"
#include "items/ArmourFields.h"
#include "items/ArmourRules.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Head> registrar("Head");
}

void Head::OnStart() {
    LoadPictureAndFactory(messagerHead);
    // The description reads these effective values, so they come first: durability 30 turns a
    // stock 40 into (30 + 20) * 40 / 100 = 20, while 80 or more leaves it at 40.
    DefenseControl();
    ComposeDescription();
}

void Head::Use() {
    SoundManager::PlaySound("Кнопка0");
    PlayerData::data.ChangeEquipment(*this);
}

void Head::Repair() {
    ArmourRules<Head>::Repair(*this);
}

void Head::Demount() {
    if (PlayerData::data.head == this) return;
    Dismantle();
}

void Head::DurabilityControl(int d) {
    // The factory matters only when durability is already below 1; above that the rule applies the
    // wear and shows nothing.
    ArmourRules<Head>::DurabilityControl(*this, d, messagerHead);
}

void Head::DefenseControl() {
    ArmourRules<Head>::DefenseControl(*this);
}

void Head::ComposeDescription() {
    if (ChooseNames())
        ComposeDescriptionRus();
    else
        ComposeDescriptionEng();
}

void Head::ComposeDescriptionRus() {
    description = ArmourRules<Head>::DescriptionRus(*this);
}

void Head::ComposeDescriptionEng() {
    description = "";
}

void Head::FillMainMessage() {
    // Protections and durability may have changed since the last text, so it is rebuilt before
    // being shown.
    ComposeDescription();
    if (HasFactory(messagerHead)) messagerHead->SendHeadMessage(*this);
}

void Head::Describe(engine::ClassDescription<Head>& d) {
    DescribeArmourFields(d);
    d.Field("messagerHead", &Head::messagerHead);
    DescribeArmourOperations(d);
}
