// The canvas scaler: a layout made for 1280x720 carried over to wider and taller screens by anchors.
#include "engine/ui/CanvasLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

class CanvasLayoutTest : public ::testing::Test {
protected:
    CanvasLayoutTest() {
        engine.NewScene("Layout");
        SceneObject& cam = engine.GetScene().CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.localPosition = {640, 360, 0};
        camera = &cam.AddComponent<Camera>();
    }
    SceneObject& Element(SceneObject& parent, const char* name, Vec2 at, Vec2 size, const char* anchor) {
        SceneObject& o = parent.CreateChild(name);
        o.localPosition = {at.x, at.y, 0};
        o.size = size;
        o.anchor = *Anchor::Parse(anchor);
        return o;
    }
    SceneObject& MakeCanvas(const char* name, bool withCamera) {
        SceneObject& o = engine.GetScene().CreateObject(name);
        auto& canvas = o.AddComponent<Canvas>();
        if (withCamera) canvas.camera = Ref<Camera>(*camera);
        return o;
    }
    // The rectangle as it shows on the screen.
    Rect OnScreen(const SceneObject& o) {
        CanvasLayout::Apply(engine);
        const Rect r = Rect::OfObject(o);
        const Canvas* canvas = Canvas::Of(o);
        const Vec2 a = canvas->CanvasToScreen({r.left, r.top});
        const Vec2 b = canvas->CanvasToScreen({r.Right(), r.Bottom()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }

    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(CanvasLayoutTest, ElementsKeepTheirDistanceToTheEdgesTheyAreAnchoredTo) {
    struct Case {
        const char* anchor;
        Vec2 at;      // on the reference screen, its centre
        Vec2 wide;    // where its centre is on 1600x720
        Vec2 tall;    // on 1280x960
        float width;  // its width on 1600x720
    };
    const Case cases[] = {
        {"Center", {640, 360}, {800, 360}, {640, 480}, 100},
        {"TopLeft", {60, 40}, {60, 40}, {60, 40}, 100},
        {"TopRight", {1220, 40}, {1540, 40}, {1220, 40}, 100},
        {"BottomRight", {1220, 680}, {1540, 680}, {1220, 920}, 100},
        {"Bottom", {640, 680}, {800, 680}, {640, 920}, 100},
        {"Left", {60, 360}, {60, 360}, {60, 480}, 100},
        {"StretchTop", {640, 40}, {800, 40}, {640, 40}, 420},
        {"Stretch", {640, 360}, {800, 360}, {640, 480}, 420},
    };
    for (bool withCamera : {true, false}) {
        SceneObject& canvas = MakeCanvas(withCamera ? "CameraCanvas" : "ScreenCanvas", withCamera);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.anchor) + (withCamera ? " through the camera" : " on the screen"));
            const SceneObject& o = Element(canvas, c.anchor, c.at, {100, 60}, c.anchor);
            engine.SetScreenSize({1280, 720});
            Rect r = OnScreen(o);
            EXPECT_FLOAT_EQ(r.left + r.width / 2, c.at.x);
            EXPECT_FLOAT_EQ(r.top + r.height / 2, c.at.y);
            engine.SetScreenSize({1600, 720});
            r = OnScreen(o);
            EXPECT_FLOAT_EQ(r.left + r.width / 2, c.wide.x);
            EXPECT_FLOAT_EQ(r.top + r.height / 2, c.wide.y);
            EXPECT_FLOAT_EQ(r.width, c.width);
            engine.SetScreenSize({1280, 960});
            r = OnScreen(o);
            EXPECT_FLOAT_EQ(r.left + r.width / 2, c.tall.x);
            EXPECT_FLOAT_EQ(r.top + r.height / 2, c.tall.y);
        }
    }
}

TEST_F(CanvasLayoutTest, ChildrenOfAStretchedBarHoldOnToItsEndsAndScriptsStillMoveThings) {
    SceneObject& canvas = MakeCanvas("Canvas", true);
    SceneObject& bar = Element(canvas, "TopBar", {640, 40}, {1280, 80}, "StretchTop");
    SceneObject& right = Element(bar, "Clock", {580, 0}, {100, 60}, "Right");
    SceneObject& middle = Element(bar, "Title", {0, 0}, {300, 60}, "Center");
    engine.SetScreenSize({1680, 720});
    EXPECT_FLOAT_EQ(OnScreen(bar).width, 1680);
    EXPECT_FLOAT_EQ(OnScreen(right).left + 50, 1680 - 60);
    EXPECT_FLOAT_EQ(OnScreen(middle).left + 150, 840);
    // The scene position stays the reference one; a script that places the object in the world gets it there.
    EXPECT_EQ(right.localPosition, (Vec3{580, 0, 0}));
    right.SetWorldPosition({500, 300, 0});
    CanvasLayout::Apply(engine);
    EXPECT_FLOAT_EQ(right.WorldPosition().x, 500);
    EXPECT_FLOAT_EQ(right.WorldPosition().y, 300);
    // A copy made from a laid-out object is laid out the same before the next pass.
    const SceneObject& copy = engine.Copy(bar);
    EXPECT_FLOAT_EQ(Rect::OfObject(copy).width, 1680);
}

// A panel with an upright place of its own, narrower and at the bottom of a tall screen: it goes there
// only while the screen is upright, its children follow its upright size (by their anchors, or by upright
// places of their own), and a script's move carries over both ways.
TEST_F(CanvasLayoutTest, AnUprightPlaceIsTakenOnlyOnAnUprightScreen) {
    SceneObject& canvas = MakeCanvas("Canvas", true);
    SceneObject& panel = Element(canvas, "Panel", {1000, 400}, {400, 300}, "Right");
    panel.upright.set = true;
    panel.upright.shift = {640 - 1000, 800 - 400};  // the upright reference spans x 280..1000, y -280..1000
    panel.upright.growth = {600 - 400, 0};
    panel.upright.anchor = *Anchor::Parse("Bottom");
    SceneObject& close = Element(panel, "Close", {170, -120}, {60, 60}, "TopRight");
    SceneObject& button = Element(panel, "Button", {0, 100}, {200, 64}, "Bottom");
    button.upright.set = true;
    button.upright.growth = {600 - 200, 0};
    button.upright.anchor = *Anchor::Parse("StretchBottom");

    engine.SetScreenSize({480, 987});  // a small phone upright: 240 narrower, 293 taller
    Rect r = OnScreen(panel);
    EXPECT_FLOAT_EQ(r.width, 600);
    EXPECT_FLOAT_EQ(r.left + r.width / 2, 240);
    EXPECT_FLOAT_EQ(987 - r.Bottom(), 1000 - 950);  // as far from the bottom as upright on 720x1280
    r = OnScreen(close);                            // it keeps to the panel's top-right corner
    EXPECT_FLOAT_EQ(OnScreen(panel).Right(), r.Right());
    EXPECT_FLOAT_EQ(r.top - OnScreen(panel).top, 0);
    r = OnScreen(button);
    EXPECT_FLOAT_EQ(r.width, 600);
    EXPECT_FLOAT_EQ(r.left, OnScreen(panel).left);

    panel.localPosition.x -= 10;
    engine.SetScreenSize({1280, 720});
    r = OnScreen(panel);
    EXPECT_FLOAT_EQ(r.width, 400);
    EXPECT_FLOAT_EQ(r.left + r.width / 2, 990);
    EXPECT_FLOAT_EQ(r.top + r.height / 2, 400);
    EXPECT_FLOAT_EQ(OnScreen(button).width, 200);
    engine.SetScreenSize({480, 987});
    EXPECT_FLOAT_EQ(OnScreen(panel).left + 300, 230);
}

// What a press effect does: the control shrinks while held and is given its size back on release.
class ShrinkOnPress : public Component {
public:
    void Down() { Owner().localScale = {0.9f, 0.9f, 0}; }
    void Up() { Owner().localScale = {1, 1, 0}; }
    static void Describe(ClassDescription<ShrinkOnPress>& d) {
        d.Operation("Down", &ShrinkOnPress::Down);
        d.Operation("Up", &ShrinkOnPress::Up);
    }
};
const ClassRegistrar<ShrinkOnPress> shrinkRegistrar("ShrinkOnPress");

TEST_F(CanvasLayoutTest, AControlThatShrinksWhilePressedStillTakesATapNearItsEdgeOnAWideScreen) {
    UiSystem ui(engine);
    HeadlessBackend backend(engine);
    engine.SetScreenSize({1600, 720});
    SceneObject& canvas = MakeCanvas("Canvas", true);
    SceneObject& gear = Element(canvas, "Gear", {1230, 50}, {80, 80}, "TopRight");
    auto& shrink = gear.AddComponent<ShrinkOnPress>();
    auto& events = gear.AddComponent<PointerEvents>();
    events.onPress = {Binding{Ref<Component>(&shrink), "Down", {}}};
    events.onRelease = {Binding{Ref<Component>(&shrink), "Up", {}}};
    int taps = 0;
    gear.AddComponent<Button>().AddListener([&] { ++taps; });
    backend.Step();
    // 2 units inside its right edge, which lies 10 units from the screen's right edge: inside the
    // rectangle at rest, outside it while shrunk.
    const Vec2 nearEdge{1600 - 10 - 2, 50};
    backend.Tap(nearEdge);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(gear.localScale, (Vec3{1, 1, 0}));
}

}  // namespace
