#pragma once
// The food and medicine window: use one unit, throw the stack away.
#include "windows/ItemMessage.h"

class ConsumablesMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Button> deletButton;

    static void Describe(engine::ClassDescription<ConsumablesMessage>& d);
};
