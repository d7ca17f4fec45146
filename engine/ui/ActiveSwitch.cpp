/*
 * Sets or toggles the active state of a target object and describes its field and operations by
 * name, so they can be reached through the class registry; without a target, nothing happens.
 */
#include "engine/ui/ActiveSwitch.h"

#include "engine/core/ClassRegistry.h"

namespace engine {

namespace {
const ClassRegistrar<ActiveSwitch> registrar("ActiveSwitch");
}

void ActiveSwitch::Set(bool active) {
    if (SceneObject* o = target.Get()) o->SetActive(active);
}

void ActiveSwitch::Flip() {
    if (SceneObject* o = target.Get()) o->SetActive(!o->ActiveSelf());
}

void ActiveSwitch::Describe(ClassDescription<ActiveSwitch>& d) {
    d.Field("target", &ActiveSwitch::target);
    d.Operation("Show", &ActiveSwitch::Show);
    d.Operation("Hide", &ActiveSwitch::Hide);
    d.Operation("Flip", &ActiveSwitch::Flip);
}

}  // namespace engine
