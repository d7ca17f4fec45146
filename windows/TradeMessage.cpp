/*
 * Registers the trade window by name and describes both button and caption pairs, so that one
 * template can fill in either side.
 */
#include "windows/TradeMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<TradeMessage> registrar("TradeMessage");
}

void TradeMessage::Describe(engine::ClassDescription<TradeMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("sellText", &TradeMessage::sellText);
    d.Field("buyText", &TradeMessage::buyText);
    d.Field("sellButton", &TradeMessage::sellButton);
    d.Field("buyButton", &TradeMessage::buyButton);
}
