/*
 * Derives a collider's world rectangle from its owner's transform on each call, so moves and
 * layout changes show at once.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
const ClassRegistrar<BoxCollider2D> registrar("BoxCollider2D");
}

Rect BoxCollider2D::WorldRect() const {
    const SceneObject& o = Owner();
    const Vec3 p = o.WorldPosition();
    const Vec3 s = o.WorldScale();
    // Only a size of zero on both axes falls back to the owner's; {0, 5} stays a box without
    // width.
    const Vec2 box = size.x == 0 && size.y == 0 ? o.LaidOutSize() : size;
    return Rect::Centred({p.x + offset.x * s.x, p.y + offset.y * s.y}, {box.x * s.x, box.y * s.y});
}

void BoxCollider2D::Describe(ClassDescription<BoxCollider2D>& d) {
    d.Field("size", &BoxCollider2D::size);
    d.Field("offset", &BoxCollider2D::offset);
}

}  // namespace engine
