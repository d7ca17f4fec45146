#pragma once
// Where the world points of an object show on the game's screen: through its canvas (and the canvas's
// camera), or, for an object under no canvas, through the main camera. Drawing and the automation
// script's taps share it, so a scripted tap lands where the object is drawn.
#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class SceneObject;

class ScreenMapping {
public:
    ScreenMapping(const Engine& engine, const Canvas* canvas);
    // For an object: its own canvas, or the main camera.
    static ScreenMapping Of(const SceneObject& object);

    Vec2 ToScreen(Vec2 world) const;
    Rect ToScreen(const Rect& world) const;
    // Screen units per world unit.
    float Scale() const;

private:
    const Camera* camera_;  // null: screen and world coincide
};

}  // namespace engine
