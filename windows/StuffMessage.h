#pragma once
// The gear's window: dismantle only.
#include "windows/ItemMessage.h"

class StuffMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> demountButton;

    static void Describe(engine::ClassDescription<StuffMessage>& d);
};
