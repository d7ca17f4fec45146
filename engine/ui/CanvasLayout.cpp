#include "engine/ui/CanvasLayout.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PointerInput.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// How much a parent's rectangle grew past its scene size, and how far its middle moved.
struct Box {
    Vec2 growth;
    Vec2 centreShift;
};

Box BoxOf(const SceneObject& parent, Vec2 screenGrowth) {
    const auto* canvas = parent.GetComponent<Canvas>();
    if (!canvas) return {parent.LayoutGrowth(), {}};
    // A camera stays in the middle of the screen; without one the screen's middle moves with its size.
    if (const Camera* camera = canvas->camera.Get()) {
        const float k = camera->WorldPerScreen();
        return {{screenGrowth.x * k, screenGrowth.y * k}, {}};
    }
    return {screenGrowth, {screenGrowth.x / 2, screenGrowth.y / 2}};
}

// The shift and growth along one axis.
void Place(Anchor::Axis axis, float growth, float centreShift, float& shift, float& grown) {
    grown = axis == Anchor::Axis::Stretch ? growth : 0;
    switch (axis) {
        case Anchor::Axis::Start:
            shift = centreShift - growth / 2;
            break;
        case Anchor::Axis::End:
            shift = centreShift + growth / 2;
            break;
        case Anchor::Axis::Middle:
        case Anchor::Axis::Stretch:
            shift = centreShift;
            break;
    }
}

}  // namespace

void CanvasLayout::Apply(const Engine& engine) {
    const Vec2 screen = engine.ScreenSize();
    const Vec2 screenGrowth{screen.x - PointerInput::kScreenWidth, screen.y - PointerInput::kScreenHeight};
    // Parents are visited before their children, so a parent's growth is known when its children are;
    // the box it gives them is worked out once, kept with it while its children are visited.
    std::vector<std::pair<const SceneObject*, Box>> parents;
    engine.ForEachLiveObject([&](SceneObject& object) {
        while (!parents.empty() && parents.back().first != object.Parent())
            parents.pop_back();
        if (!parents.empty()) {
            const Box& box = parents.back().second;
            Vec2 shift;
            Vec2 growth;
            Place(object.anchor.x, box.growth.x, box.centreShift.x, shift.x, growth.x);
            Place(object.anchor.y, box.growth.y, box.centreShift.y, shift.y, growth.y);
            object.SetLayout(shift, growth);
        }
        if (!object.Children().empty()) parents.emplace_back(&object, BoxOf(object, screenGrowth));
    });
}

}  // namespace engine
