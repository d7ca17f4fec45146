#pragma once
// The ammunition window: throw the stack away.
#include "windows/ItemMessage.h"

class AmmoMessage : public ItemMessage {
public:
    engine::Ref<engine::Button> deletButton;

    static void Describe(engine::ClassDescription<AmmoMessage>& d);
};
