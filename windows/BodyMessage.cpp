/*
 * Registers the body armour window's class and adds its four buttons, under the names scene data
 * uses, to the description taken from ItemMessage.
 */
#include "windows/BodyMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<BodyMessage> registrar("BodyMessage");
}

void BodyMessage::Describe(engine::ClassDescription<BodyMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("useButton", &BodyMessage::useButton);
    d.Field("takeOffButton", &BodyMessage::takeOffButton);
    d.Field("repairButton", &BodyMessage::repairButton);
    d.Field("demountButton", &BodyMessage::demountButton);
}
