/*
 * Registers the ammunition window's class and names its two buttons for scene data, after taking
 * over what ItemMessage describes.
 */
#include "windows/AmmoMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<AmmoMessage> registrar("AmmoMessage");
}

void AmmoMessage::Describe(engine::ClassDescription<AmmoMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("deletButton", &AmmoMessage::deletButton);
    d.Field("splitButton", &AmmoMessage::splitButton);
}
