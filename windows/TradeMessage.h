#pragma once
// The trade window: one template serves buying and selling. The factory shows one of the two buttons
// with its caption and the price, and binds it to the very item the window was opened for.
#include "engine/assets/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "windows/Message.h"

class TradeMessage : public Message {
public:
    engine::Ref<engine::Image> image;
    engine::PictureRef sprite;
    engine::Ref<engine::Label> sellText;
    engine::Ref<engine::Label> buyText;
    engine::Ref<engine::Button> sellButton;
    engine::Ref<engine::Button> buyButton;

    // Shows the item's picture the factory left in `sprite`.
    void OnStart() override;

    static void Describe(engine::ClassDescription<TradeMessage>& d);
};
