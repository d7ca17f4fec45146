#pragma once
// The second weapon's window; its reload button is shown only for the weapon in hand.
#include "windows/ItemMessage.h"

class WeaponTwoMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Button> repairButton;
    engine::Ref<engine::Button> reloadButton;
    engine::Ref<engine::Button> deletButton;

    static void Describe(engine::ClassDescription<WeaponTwoMessage>& d);
};
