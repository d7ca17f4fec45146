#pragma once
// A rectangle the 2D point test can find. A zero `size` takes the object's own size; `offset` moves the
// box from the object's centre. Both are scaled by the object's world scale.
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    Vec2 size;
    Vec2 offset;

    Rect WorldRect() const;

    static void Describe(ClassDescription<BoxCollider2D>& d);
};

}  // namespace engine
