#pragma once
// The ammunition window: throw the stack away, or split it.
#include "windows/ItemMessage.h"

class AmmoMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> deletButton;
    engine::Ref<engine::Button> splitButton;  // shown for a stack of two or more in the bag

    static void Describe(engine::ClassDescription<AmmoMessage>& d);
};
