/*
 * Builds rectangles from a centre and a size.
 */
#include "engine/ui/Rect.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

Rect Rect::Centred(Vec2 centre, Vec2 size) {
    // A mirrored object has a negative scale; the magnitude keeps its rectangle from being Empty,
    // which would make Contains fail.
    const float w = std::fabs(size.x);
    const float h = std::fabs(size.y);
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

Rect Rect::OfObject(const SceneObject& object) {
    const Vec3 p = object.WorldPosition();
    const Vec3 s = object.WorldScale();
    const Vec2 size = object.LaidOutSize();
    return Centred({p.x, p.y}, {size.x * s.x, size.y * s.y});
}

}  // namespace engine
