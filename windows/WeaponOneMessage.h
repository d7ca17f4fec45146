#pragma once
// The first weapon's window; its reload button is shown only for the weapon in hand,
// which is offered to be taken off instead of put on.
#include "windows/ItemMessage.h"

class WeaponOneMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Button> takeOffButton;  // shown instead of useButton for the worn item
    engine::Ref<engine::Button> repairButton;
    engine::Ref<engine::Button> deletButton;
    engine::Ref<engine::Button> reloadButton;

    static void Describe(engine::ClassDescription<WeaponOneMessage>& d);
};
