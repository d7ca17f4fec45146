#pragma once
// The root of a group of UI elements drawn together. Canvases draw in order of `sortingOrder` (ties in
// hierarchy order), each above the ones before; inside a canvas, parents draw before children and
// earlier siblings below later ones. Elements belong to their nearest canvas ancestor-or-self.
//
// Canvas units are world units. A canvas with a camera draws (and is hit) through it; without one,
// screen and world coincide.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Camera.h"

namespace engine {

class SceneObject;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    Ref<Camera> camera;

    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 point) const;

    // The canvas an object's UI belongs to: the nearest Canvas on the object or above it; null if none.
    static Canvas* Of(const SceneObject& object);

    static void Describe(ClassDescription<Canvas>& d);
};

}  // namespace engine
