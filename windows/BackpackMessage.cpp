/*
 * Registers the backpack window's class and names its four buttons for scene data; the strings
 * must match the scene's keys, or the buttons stay unbound.
 */
#include "windows/BackpackMessage.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<BackpackMessage> registrar("BackpackMessage");
}

void BackpackMessage::Describe(engine::ClassDescription<BackpackMessage>& d) {
    d.Inherit<ItemMessage>();
    d.Field("useButton", &BackpackMessage::useButton);
    d.Field("takeOffButton", &BackpackMessage::takeOffButton);
    d.Field("repairButton", &BackpackMessage::repairButton);
    d.Field("demountButton", &BackpackMessage::demountButton);
}
