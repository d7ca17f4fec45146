#pragma once
// An orthographic camera looking at its object's world position, in the middle of the screen. One
// screen unit is `orthographicHalfHeight` / 360 world units, so the default (360) maps one to one, and a
// camera at (640, 360) makes world coordinates equal screen coordinates on the 1280x720 reference
// screen; a wider screen shows more on either side.
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

class Engine;

class Camera : public Component {
public:
    float orthographicHalfHeight = 360;

    // The world point under a screen point, at z 0.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    // World units per screen unit; a half height that is not a positive number counts as the default.
    float WorldPerScreen() const;

    // The Camera on the live, active object tagged "MainCamera"; null when there is none.
    static Camera* Main(const Engine& engine);

    static void Describe(ClassDescription<Camera>& d);
};

}  // namespace engine
