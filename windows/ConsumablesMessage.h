#pragma once
// The food and medicine window: use one unit, throw the stack away, split it.
#include "windows/ItemMessage.h"

class ConsumablesMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Button> deletButton;
    engine::Ref<engine::Button> splitButton;  // shown for a stack of two or more in the bag

    static void Describe(engine::ClassDescription<ConsumablesMessage>& d);
};
