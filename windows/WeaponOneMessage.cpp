/*
 * Registers the window class by name and describes its five buttons on top of what ItemMessage
 * describes. The strings are the names a template uses, so they must stay in step with it.
 */
#include "windows/WeaponOneMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<WeaponOneMessage> registrar("WeaponOneMessage");
}

void WeaponOneMessage::Describe(engine::ClassDescription<WeaponOneMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("useButton", &WeaponOneMessage::useButton);
    d.Field("takeOffButton", &WeaponOneMessage::takeOffButton);
    d.Field("repairButton", &WeaponOneMessage::repairButton);
    d.Field("deletButton", &WeaponOneMessage::deletButton);
    d.Field("reloadButton", &WeaponOneMessage::reloadButton);
}
