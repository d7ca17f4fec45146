#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

TEST(CameraTest, ScreenAndWorldRoundTripWithTheCameraMovedAndZoomed) {
    Engine engine;
    SceneObject& o = engine.GetScene().CreateObject("Main Camera");
    Camera& camera = o.AddComponent<Camera>();
    o.localPosition = {640, 360, -10};
    EXPECT_EQ(camera.ScreenToWorld({100, 700}), (Vec3{100, 700, 0})) << "the default camera maps 1:1";

    o.localPosition = {2000, -300, -10};
    camera.orthographicHalfHeight = 720;  // twice as much world on screen
    EXPECT_EQ(camera.ScreenToWorld({640, 360}), (Vec3{2000, -300, 0}));
    EXPECT_EQ(camera.ScreenToWorld({0, 0}), (Vec3{2000 - 1280, -300 - 720, 0}));
    for (Vec2 screen : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{333, 97}}) {
        const Vec2 back = camera.WorldToScreen(camera.ScreenToWorld(screen));
        EXPECT_FLOAT_EQ(back.x, screen.x);
        EXPECT_FLOAT_EQ(back.y, screen.y);
    }
    camera.orthographicHalfHeight = 0;
    EXPECT_EQ(camera.WorldPerScreen(), 1) << "a useless size falls back to 1:1";
}

TEST(CameraTest, MainCameraIsFoundByTagAndCanvasesAreHitThroughTheirCamera) {
    Engine engine;
    HeadlessBackend backend(engine);
    UiSystem ui(engine);
    EXPECT_EQ(Camera::Main(engine), nullptr);
    SceneObject& eye = engine.GetScene().CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    Camera& camera = eye.AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(engine), &camera);

    eye.localPosition = {3000, 360, 0};
    SceneObject& window = engine.GetScene().CreateObject("Window");
    window.AddComponent<Canvas>().camera = Ref<Camera>(camera);
    SceneObject& ok = window.CreateChild("Ok");
    ok.localPosition = {3000, 360, 0};
    ok.size = {100, 100};
    int clicks = 0;
    ok.AddComponent<Button>().AddListener([&] { ++clicks; });

    EXPECT_EQ(ui.TopmostAt({640, 360}), &ok);
    backend.Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.TopmostAt({3000, 360}), nullptr) << "world coordinates are not screen coordinates";
}
