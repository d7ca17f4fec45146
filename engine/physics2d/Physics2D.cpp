/*
 * Finds the topmost hit by walking the draw order backwards, from last drawn to first, and
 * stopping at the first running box that contains the point; z is ignored.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

SceneObject* Physics2D::PointTest(const Engine& engine, Vec3 world) {
    const auto order = DrawOrder::Collect(engine);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (const auto& c : it->object->Components())
            if (auto* box = dynamic_cast<BoxCollider2D*>(c.get());
                box && box->Running() && box->WorldRect().Contains({world.x, world.y}))
                return it->object;
    return nullptr;
}

}  // namespace engine
