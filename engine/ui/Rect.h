#pragma once
// An axis-aligned rectangle in canvas (world) units, y downward.
#include "engine/core/Vec2.h"

namespace engine {

class SceneObject;

struct Rect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float Right() const { return left + width; }
    float Bottom() const { return top + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    // Edges count as inside, so neighbouring cells leave no gap between them.
    bool Contains(Vec2 p) const {
        return !Empty() && p.x >= left && p.x <= Right() && p.y >= top && p.y <= Bottom();
    }

    // A rectangle of `size` centred on `centre`; negative sizes count by their magnitude.
    static Rect Centred(Vec2 centre, Vec2 size);
    // The object's world rectangle: centred on its world position, its size times its world scale.
    static Rect OfObject(const SceneObject& object);

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
