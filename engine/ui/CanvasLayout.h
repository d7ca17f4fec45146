#pragma once
// The canvas scaler: carries a layout made for the 1280x720 reference screen over to the screen there is.
// A canvas's rectangle is what its camera shows (the whole screen without a camera), so it grows with the
// screen; an element under it keeps its place by its anchor (see Anchor) and a stretching element grows,
// and so on down the tree. The pass sets each object's layout shift and growth; scene positions and sizes
// are never rewritten, so scripts that move things keep working on any screen. On an upright screen an
// object with an upright place (SceneObject::UprightPlace) takes it instead.
#include "engine/core/Vec2.h"

namespace engine {

class Engine;

class CanvasLayout {
public:
    // Lays out every live object for the engine's screen size; cheap enough to run every frame.
    static void Apply(const Engine& engine);
    // Whether a screen of that size takes the upright places: it is taller than wide.
    static bool Upright(Vec2 screen);
};

}  // namespace engine
