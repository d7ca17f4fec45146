/*
 * Compares the pointer with the previous frame to find the start of a press, then hides the target
 * unless that press landed on the panel or the opener.
 */
#include "screens/TapOutsideCloses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace {
const engine::ClassRegistrar<TapOutsideCloses> registrar("TapOutsideCloses");

// Whether the screen point lies on the object as it is drawn.
bool Over(const engine::Ref<engine::SceneObject>& object, engine::Vec2 screen) {
    // An unset or hidden object counts as not hit, so while neither panel nor opener is showing, a
    // press anywhere hides the target.
    if (!object || !object->ActiveInHierarchy()) return false;
    const engine::Canvas* canvas = engine::Canvas::Of(*object);
    if (!canvas) return false;
    const engine::Rect r = engine::Rect::OfObject(*object);
    const engine::Vec2 a = canvas->CanvasToScreen({r.left, r.top});
    const engine::Vec2 b = canvas->CanvasToScreen({r.Right(), r.Bottom()});
    return screen.x >= a.x && screen.x <= b.x && screen.y >= a.y && screen.y <= b.y;
}
}  // namespace

void TapOutsideCloses::OnFrame() {
    const engine::PointerInput& pointer = GetEngine().Pointer();
    const bool pressed = pointer.Held() && !held_;
    // Updated before the early return, so a press that began while the target was hidden is not
    // taken for a new one when it shows.
    held_ = pointer.Held();
    if (!pressed || !target || !target->ActiveSelf()) return;
    const engine::Vec2 at = pointer.Position();
    if (!Over(panel, at) && !Over(opener, at)) target->SetActive(false);
}

void TapOutsideCloses::Describe(engine::ClassDescription<TapOutsideCloses>& d) {
    d.Field("target", &TapOutsideCloses::target);
    d.Field("panel", &TapOutsideCloses::panel);
    d.Field("opener", &TapOutsideCloses::opener);
}
