#pragma once
// The first weapon's window; its reload button is shown only for the weapon in hand.
#include "windows/ItemMessage.h"

class WeaponOneMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Button> repairButton;
    engine::Ref<engine::Button> deletButton;
    engine::Ref<engine::Button> reloadButton;

    static void Describe(engine::ClassDescription<WeaponOneMessage>& d);
};
