#pragma once
// The gear's window: dismantle, or split a stack.
#include "windows/ItemMessage.h"

class StuffMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> demountButton;
    engine::Ref<engine::Button> splitButton;  // shown for a stack of two or more in the bag

    static void Describe(engine::ClassDescription<StuffMessage>& d);
};
