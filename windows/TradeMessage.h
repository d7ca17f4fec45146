#pragma once
// The trade window: one template serves buying and selling. The factory shows one of the two buttons
// with its caption and the price, and binds it to the very item the window was opened for.
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "windows/ItemMessage.h"

class TradeMessage : public ItemMessage {
public:
    engine::Ref<engine::Label> sellText;
    engine::Ref<engine::Label> buyText;
    engine::Ref<engine::Button> sellButton;
    engine::Ref<engine::Button> buyButton;

    static void Describe(engine::ClassDescription<TradeMessage>& d);
};
