#include "engine/ui/CanvasLayout.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PointerInput.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// How much a parent's rectangle grew past its scene size, and how far its middle moved; `uprightGrowth`
// is the growth past its upright size, for children that have an upright place of their own.
struct Box {
    Vec2 growth;
    Vec2 centreShift;
    Vec2 uprightGrowth;
};

Vec2 Times(Vec2 v, float k) {
    return {v.x * k, v.y * k};
}

// `screenGrowth` is the screen past the sideways reference, `uprightScreenGrowth` past the upright one.
Box BoxOf(const SceneObject& parent, Vec2 ownUprightGrowth, Vec2 screenGrowth, Vec2 uprightScreenGrowth) {
    const auto* canvas = parent.GetComponent<Canvas>();
    if (!canvas) {
        const Vec2 g = parent.LayoutGrowth();
        return {g, {}, {g.x - ownUprightGrowth.x, g.y - ownUprightGrowth.y}};
    }
    // A camera stays in the middle of the screen; without one the screen's middle moves with its size.
    if (const Camera* camera = canvas->camera.Get()) {
        const float k = camera->WorldPerScreen();
        return {Times(screenGrowth, k), {}, Times(uprightScreenGrowth, k)};
    }
    return {screenGrowth, Times(screenGrowth, 0.5f), uprightScreenGrowth};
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

bool CanvasLayout::Upright(Vec2 screen) {
    return screen.y > screen.x;
}

void CanvasLayout::Apply(const Engine& engine) {
    const Vec2 screen = engine.ScreenSize();
    const bool upright = Upright(screen);
    constexpr float kWide = PointerInput::kScreenWidth;
    constexpr float kHigh = PointerInput::kScreenHeight;
    const Vec2 screenGrowth{screen.x - kWide, screen.y - kHigh};
    const Vec2 uprightScreenGrowth{screen.x - kHigh, screen.y - kWide};
    // Parents are visited before their children, so a parent's growth is known when its children are;
    // the box it gives them is worked out once, kept with it while its children are visited.
    std::vector<std::pair<const SceneObject*, Box>> parents;
    engine.ForEachLiveObject([&](SceneObject& object) {
        while (!parents.empty() && parents.back().first != object.Parent())
            parents.pop_back();
        const bool own = upright && object.upright.set;
        if (!parents.empty()) {
            const Box& box = parents.back().second;
            const Vec2 g = own ? box.uprightGrowth : box.growth;
            const Anchor anchor = own && object.upright.anchor ? *object.upright.anchor : object.anchor;
            Vec2 shift;
            Vec2 growth;
            Place(anchor.x, g.x, box.centreShift.x, shift.x, growth.x);
            Place(anchor.y, g.y, box.centreShift.y, shift.y, growth.y);
            if (own) {
                shift = {shift.x + object.upright.shift.x, shift.y + object.upright.shift.y};
                growth = {growth.x + object.upright.growth.x, growth.y + object.upright.growth.y};
            }
            object.SetLayout(shift, growth);
        } else if (!own) {
            object.SetLayout({}, {});
        } else {
            object.SetLayout(object.upright.shift, object.upright.growth);
        }
        if (!object.Children().empty())
            parents.emplace_back(&object, BoxOf(object, own ? object.upright.growth : Vec2{}, screenGrowth,
                                                uprightScreenGrowth));
    });
}

}  // namespace engine
