/*
 * Registers the window class by name and adds its two buttons to the fields that ItemMessage
 * describes.
 */
#include "windows/StuffMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<StuffMessage> registrar("StuffMessage");
}

void StuffMessage::Describe(engine::ClassDescription<StuffMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("demountButton", &StuffMessage::demountButton);
    d.Field("splitButton", &StuffMessage::splitButton);
}
