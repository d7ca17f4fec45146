/*
 * Registers the food and medicine window's class and names its use, delete and split buttons for
 * scene data, on top of ItemMessage's description.
 */
#include "windows/ConsumablesMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<ConsumablesMessage> registrar("ConsumablesMessage");
}

void ConsumablesMessage::Describe(engine::ClassDescription<ConsumablesMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("useButton", &ConsumablesMessage::useButton);
    d.Field("deletButton", &ConsumablesMessage::deletButton);
    d.Field("splitButton", &ConsumablesMessage::splitButton);
}
