/*
 * Gives a sibling object the window's place, enlarged on every side and moved along y, to serve as
 * its shadow. OnCreate logs a reference that is no sibling, then calls Fit, which repeats the test
 * and leaves such an object alone.
 */
#include "engine/ui/DropShadow.h"

#include "engine/core/ClassRegistry.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
const ClassRegistrar<DropShadow> registrar("DropShadow");
}

void DropShadow::OnCreate() {
    // Its position is taken from the window's own, so only a sibling can follow it.
    const SceneObject* s = shadow.Get();
    if (!s || s->Parent() != Owner().Parent())
        Log::Write(DisplayText() + ": its shadow is no object beside the window, so the window has none");
    Fit();
}

void DropShadow::Fit() {
    SceneObject* s = shadow.Get();
    const SceneObject& window = Owner();
    if (!s || s->Parent() != window.Parent()) return;
    // With the same parent, anchor and upright place, CanvasLayout shifts and grows both objects
    // alike.
    s->anchor = window.anchor;
    s->upright = window.upright;
    // Counted once per side: a window 200 wide with spread 10 gets a shadow 220 wide.
    s->size = {window.size.x + 2 * spread, window.size.y + 2 * spread};
    s->localPosition = {window.localPosition.x, window.localPosition.y + drop, window.localPosition.z};
}

void DropShadow::Describe(ClassDescription<DropShadow>& d) {
    d.Field("shadow", &DropShadow::shadow);
    d.Field("spread", &DropShadow::spread);
    d.Field("drop", &DropShadow::drop);
}

}  // namespace engine
