/*
 * Forwards each pointer event to the binding list of the same kind. InvokeAll takes its list by
 * value, so a binding may destroy this component while the remaining ones still run.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/ClassRegistry.h"
#include "engine/ui/ListenerList.h"

namespace engine {

namespace {
const ClassRegistrar<PointerEvents> registrar("PointerEvents");
using Calls = ListenerList<>;
}  // namespace

void PointerEvents::OnPointerDown(Vec2) {
    Calls::InvokeAll(onPress, {});
}

void PointerEvents::OnPointerUp(Vec2) {
    Calls::InvokeAll(onRelease, {});
}

void PointerEvents::OnPointerTap() {
    Calls::InvokeAll(onTap, {});
}

bool PointerEvents::OnPointerLongPress() {
    // With nothing bound the press is not taken, so its release can still count as a tap. Once the
    // bindings have run, no member is read.
    if (onLongPress.empty()) return false;
    Calls::InvokeAll(onLongPress, {});
    return true;
}

void PointerEvents::Describe(ClassDescription<PointerEvents>& d) {
    d.Field("onPress", &PointerEvents::onPress);
    d.Field("onRelease", &PointerEvents::onRelease);
    d.Field("onTap", &PointerEvents::onTap);
    d.Field("onLongPress", &PointerEvents::onLongPress);
}

}  // namespace engine
