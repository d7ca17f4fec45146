#include "windows/TradeMessage.h"

#include "engine/reflect/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<TradeMessage> registrar("TradeMessage");
}

void TradeMessage::OnStart() {
    if (image) image->picture = sprite;
}

void TradeMessage::Describe(engine::ClassDescription<TradeMessage>& d) {
    d.Inherit<Message>();
    d.Field("image", &TradeMessage::image);
    d.Field("sprite", &TradeMessage::sprite, engine::Persist::No);
    d.Field("sellText", &TradeMessage::sellText);
    d.Field("buyText", &TradeMessage::buyText);
    d.Field("sellButton", &TradeMessage::sellButton);
    d.Field("buyButton", &TradeMessage::buyButton);
}
