#pragma once
// The order in which things stack on screen, bottom first. Drawing, pointer dispatch and the 2D point
// test all read it, so what looks on top is what gets hit.
//
// Every live object active in the hierarchy is listed with its canvas (nearest Canvas ancestor-or-self).
// Groups go by the canvas's sortingOrder, ties in hierarchy order; objects under no canvas form the
// world group, which counts as order 0 and lies below canvases of order 0. Inside a group, hierarchy
// order (parents first, earlier siblings first). Objects under a disabled canvas are left out.
#include <vector>

namespace engine {

class Canvas;
class Engine;
class SceneObject;

class DrawOrder {
public:
    struct Entry {
        SceneObject* object;
        Canvas* canvas;  // null for the world group
    };

    static std::vector<Entry> Collect(const Engine& engine);
};

}  // namespace engine
