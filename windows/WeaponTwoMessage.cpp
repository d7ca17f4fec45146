/*
 * Makes the window class known by name and its five buttons settable from a template, after taking
 * over the description of ItemMessage. A button left out here could not be set by name.
 */
#include "windows/WeaponTwoMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<WeaponTwoMessage> registrar("WeaponTwoMessage");
}

void WeaponTwoMessage::Describe(engine::ClassDescription<WeaponTwoMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("useButton", &WeaponTwoMessage::useButton);
    d.Field("takeOffButton", &WeaponTwoMessage::takeOffButton);
    d.Field("repairButton", &WeaponTwoMessage::repairButton);
    d.Field("reloadButton", &WeaponTwoMessage::reloadButton);
    d.Field("deletButton", &WeaponTwoMessage::deletButton);
}
