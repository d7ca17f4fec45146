/*
 * Registers the head armour window's class and names its four buttons for scene data, once
 * ItemMessage's own description has been taken over.
 */
#include "windows/HeadMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<HeadMessage> registrar("HeadMessage");
}

void HeadMessage::Describe(engine::ClassDescription<HeadMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("useButton", &HeadMessage::useButton);
    d.Field("takeOffButton", &HeadMessage::takeOffButton);
    d.Field("repairButton", &HeadMessage::repairButton);
    d.Field("demountButton", &HeadMessage::demountButton);
}
