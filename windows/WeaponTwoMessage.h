#pragma once
// The second weapon's window; its reload button is shown only for the weapon in hand,
// which is offered to be taken off instead of put on.
#include "windows/ItemMessage.h"

class WeaponTwoMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Button> takeOffButton;  // shown instead of useButton for the worn item
    engine::Ref<engine::Button> repairButton;
    engine::Ref<engine::Button> reloadButton;
    engine::Ref<engine::Button> deletButton;

    static void Describe(engine::ClassDescription<WeaponTwoMessage>& d);
};
