/*
 * Checks which object a point hits when several box colliders lie under it. Colliders sit on
 * children of three canvases; the canvas with the higher sorting order wins first, and within one
 * canvas the object later in the hierarchy wins. Inactive objects and disabled colliders are
 * passed over, and scale applies to both the size and the offset of a box.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {
SceneObject& Box(SceneObject& parent, const char* name, Vec3 at, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.SetWorldPosition(at);
    o.size = size;
    o.AddComponent<BoxCollider2D>();
    return o;
}
}  // namespace

TEST(Physics2DTest, PointTestFindsTheTopmostRunningCollider) {
    Engine engine;
    SceneObject& main = engine.GetScene().CreateObject("Main");
    main.AddComponent<Canvas>();
    SceneObject& window = engine.GetScene().CreateObject("Window");
    // Sorts above Back although Back is created later, so creation order alone would give the
    // wrong slot at (600, 300).
    window.AddComponent<Canvas>().sortingOrder = 51;
    SceneObject& back = engine.GetScene().CreateObject("Back");
    back.AddComponent<Canvas>().sortingOrder = 50;

    Box(window, "WindowSlot", {600, 300, 0}, {100, 100});
    Box(back, "BackSlot", {600, 300, 0}, {100, 100});
    Box(main, "Slot1", {100, 100, 0}, {80, 80});
    Box(main, "Slot2", {140, 100, 0}, {80, 80});  // overlaps Slot1, later in hierarchy
    SceneObject& hidden = Box(main, "Hidden", {400, 100, 0}, {80, 80});
    hidden.SetActive(false);
    SceneObject& off = Box(main, "Off", {400, 400, 0}, {80, 80});
    // Switches off only the collider while its object stays active, unlike Hidden, where the whole
    // object is off.
    off.GetComponent<BoxCollider2D>()->SetEnabled(false);
    SceneObject& shifted = Box(main, "Shifted", {800, 100, 0}, {0, 0});
    shifted.localScale = {2, 2, 1};
    auto& box = *shifted.GetComponent<BoxCollider2D>();
    box.size = {20, 20};   // 40 x 40 once scaled
    box.offset = {50, 0};  // centre at x 900 once scaled

    struct Case {
        Vec3 at;
        const char* expect;
    };
    // Slot1 covers x 60 to 140 and Slot2 100 to 180, so 70 hits the first and 120 the later one.
    // Shifted covers x 880 to 920 and y 80 to 120: y 115 hits only because the size is scaled, z 5
    // does not matter, and the object's own position at x 800 misses.
    const Case cases[] = {
        {{600, 300, 0}, "WindowSlot"}, {{70, 100, 0}, "Slot1"},   {{120, 100, 0}, "Slot2"},
        {{400, 100, 0}, nullptr},      {{400, 400, 0}, nullptr},  {{900, 115, 5}, "Shifted"},
        {{800, 100, 0}, nullptr},      {{1000, 700, 0}, nullptr},
    };
    for (const auto& c : cases) {
        SceneObject* hit = Physics2D::PointTest(engine, c.at);
        EXPECT_EQ(hit ? hit->Name() : "", c.expect ? c.expect : "") << c.at.x << "," << c.at.y;
    }
}
