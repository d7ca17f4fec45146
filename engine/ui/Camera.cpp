#include "engine/ui/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ClassRegistry.h"

namespace engine {

namespace {
const ClassRegistrar<Camera> registrar("Camera");
constexpr float kHalfWidth = PointerInput::kScreenWidth / 2;
constexpr float kHalfHeight = PointerInput::kScreenHeight / 2;
}  // namespace

float Camera::WorldPerScreen() const {
    const bool usable = std::isfinite(orthographicHalfHeight) && orthographicHalfHeight > 0;
    return usable ? orthographicHalfHeight / kHalfHeight : 1.0f;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec3 centre = Owner().WorldPosition();
    const float k = WorldPerScreen();
    return {centre.x + (screen.x - kHalfWidth) * k, centre.y + (screen.y - kHalfHeight) * k, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 centre = Owner().WorldPosition();
    const float k = WorldPerScreen();
    return {kHalfWidth + (world.x - centre.x) / k, kHalfHeight + (world.y - centre.y) / k};
}

Camera* Camera::Main(const Engine& engine) {
    SceneObject* tagged = engine.FindWithTag("MainCamera");
    return tagged ? tagged->GetComponent<Camera>() : nullptr;
}

void Camera::Describe(ClassDescription<Camera>& d) {
    d.Field("orthographicHalfHeight", &Camera::orthographicHalfHeight);
}

}  // namespace engine
