#pragma once
// Queries on the 2D colliders of the running scene.
#include "engine/core/Vec3.h"

namespace engine {

class Engine;
class SceneObject;

class Physics2D {
public:
    // The object of the topmost running BoxCollider2D whose box contains the world point (x, y), or
    // null. Topmost follows the draw order: higher canvas sortingOrder first, then last in hierarchy.
    static SceneObject* PointTest(const Engine& engine, Vec3 world);
};

}  // namespace engine
