/*
 * Maps points between the screen and a canvas's units, and finds the canvas an object belongs to.
 * Both mappings go through the canvas's camera and return the point unchanged when there is none.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
const ClassRegistrar<Canvas> registrar("Canvas");
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    if (const Camera* c = camera.Get()) {
        const Vec3 w = c->ScreenToWorld(screen);
        return {w.x, w.y};
    }
    return screen;
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
    if (const Camera* c = camera.Get()) return c->WorldToScreen({point.x, point.y, 0});
    return point;
}

Canvas* Canvas::Of(const SceneObject& object) {
    // Starts at the object itself, so a nested canvas wins over the outer one for everything below
    // it.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::Describe(ClassDescription<Canvas>& d) {
    d.Field("sortingOrder", &Canvas::sortingOrder);
    d.Field("camera", &Canvas::camera);
}

}  // namespace engine
