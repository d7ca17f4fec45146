/*
 * Converts points between screen and world for a view centred on the camera's object. Both
 * directions use the same scale and half screen, so in x and y one undoes the other.
 */
#include "engine/ui/Camera.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
const ClassRegistrar<Camera> registrar("Camera");
constexpr float kHalfHeight = PointerInput::kScreenHeight / 2;

Vec2 HalfScreen(const Component& c) {
    const Vec2 s = c.GetEngine().ScreenSize();
    return {s.x / 2, s.y / 2};
}
}  // namespace

float Camera::WorldPerScreen() const {
    // WorldToScreen divides by this scale, so a zero, negative or non-finite half height falls
    // back to 1. A half height of 180 gives 180 / 360 = 0.5.
    const bool usable = std::isfinite(orthographicHalfHeight) && orthographicHalfHeight > 0;
    return usable ? orthographicHalfHeight / kHalfHeight : 1.0f;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec3 centre = Owner().WorldPosition();
    const float k = WorldPerScreen();
    const Vec2 half = HalfScreen(*this);
    // With the object at (0, 0), scale 0.5 and a 1280x720 screen, the point (1280, 360) becomes
    // (320, 0).
    return {centre.x + (screen.x - half.x) * k, centre.y + (screen.y - half.y) * k, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 centre = Owner().WorldPosition();
    const float k = WorldPerScreen();
    const Vec2 half = HalfScreen(*this);
    return {half.x + (world.x - centre.x) / k, half.y + (world.y - centre.y) / k};
}

Camera* Camera::Main(const Engine& engine) {
    SceneObject* tagged = engine.FindWithTag("MainCamera");
    return tagged ? tagged->GetComponent<Camera>() : nullptr;
}

void Camera::Describe(ClassDescription<Camera>& d) {
    d.Field("orthographicHalfHeight", &Camera::orthographicHalfHeight);
}

}  // namespace engine
