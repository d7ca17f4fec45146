/*
 * Converts world points, rectangles and lengths to screen units through one camera chosen at
 * construction. The camera is held as a plain pointer, so a mapping must not be used after its
 * camera is gone.
 */
#include "engine/ui/ScreenMapping.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A canvas with no camera set gives null, not the main camera, so its points pass through
// unchanged at scale 1.
ScreenMapping::ScreenMapping(const Engine& engine, const Canvas* canvas)
    : camera_(canvas ? canvas->camera.Get() : Camera::Main(engine)) {}

ScreenMapping ScreenMapping::Of(const SceneObject& object) {
    return ScreenMapping(object.GetEngine(), Canvas::Of(object));
}

Vec2 ScreenMapping::ToScreen(Vec2 world) const {
    return camera_ ? camera_->WorldToScreen({world.x, world.y, 0}) : world;
}

Rect ScreenMapping::ToScreen(const Rect& world) const {
    const Vec2 a = ToScreen(Vec2{world.left, world.top});
    const Vec2 b = ToScreen(Vec2{world.Right(), world.Bottom()});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

float ScreenMapping::Scale() const {
    return camera_ ? 1 / camera_->WorldPerScreen() : 1.0f;
}

}  // namespace engine
