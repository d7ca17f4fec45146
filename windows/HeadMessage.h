#pragma once
// The head armour's window: put on (or take off, when worn), repair, dismantle.
#include "windows/ItemMessage.h"

class HeadMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Button> takeOffButton;  // shown instead of useButton for the worn item
    engine::Ref<engine::Button> repairButton;
    engine::Ref<engine::Button> demountButton;

    static void Describe(engine::ClassDescription<HeadMessage>& d);
};
