// A window's shadow keeps to the window: its size and place follow the window's own layout in the same
// frame, so a window that grows with its text never shows a shadow of its old size.
#include "engine/ui/DropShadow.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

namespace {

class DropShadowTest : public ::testing::Test {
protected:
    DropShadowTest() {
        // Every letter 10 units wide and lines 20 apart.
        TextMetrics::Install([](std::string_view s, float) { return 10.0f * static_cast<float>(s.size()); },
                             [](float) { return 20.0f; });
        engine.NewScene("T");
    }
    ~DropShadowTest() override { TextMetrics::Install({}, {}); }

    Engine engine;
    HeadlessBackend backend{engine};
};

TEST_F(DropShadowTest, TheShadowFollowsAWindowThatGrowsWithItsTextInTheSameFrame) {
    SceneObject& window = engine.GetScene().CreateObject("NoticeWindow");
    SceneObject& shadow = window.CreateChild("Shadow");
    SceneObject& panel = window.CreateChild("Panel");
    panel.localPosition = {30, -40, 0};
    panel.size = {100, 50};
    auto& column = panel.AddComponent<ColumnLayout>();
    column.paddingTop = 10;
    column.paddingBottom = 10;
    auto& follow = panel.AddComponent<DropShadow>();
    follow.shadow = Ref<SceneObject>(&shadow);
    follow.spread = 8;
    follow.drop = 5;
    SceneObject& text = panel.CreateChild("Text");
    text.size = {100, 0};
    Label& label = text.AddComponent<Label>();
    backend.Step();

    label.SetText("aaaa bbbb cccc dddd");  // two words a line: two lines, 40 units and the drawn room
    backend.Step();
    const float tall = 10 + 40 * TextMetrics::kDrawnTaller + 10;
    EXPECT_FLOAT_EQ(panel.size.y, tall);
    EXPECT_FLOAT_EQ(shadow.size.x, 116);
    EXPECT_FLOAT_EQ(shadow.size.y, tall + 16);
    EXPECT_EQ(shadow.localPosition, (Vec3{30, -35, 0}));
}

TEST_F(DropShadowTest, AShadowThatIsNotBesideTheWindowIsLoggedAndLeftAlone) {
    Log::Capture log;
    SceneObject& elsewhere = engine.GetScene().CreateObject("Elsewhere");
    elsewhere.size = {1, 1};
    SceneObject& panel = engine.GetScene().CreateObject("Window").CreateChild("Panel");
    panel.size = {100, 50};
    panel.AddComponent<DropShadow>().shadow = Ref<SceneObject>(&elsewhere);
    backend.Step();
    EXPECT_EQ(elsewhere.size, (Vec2{1, 1}));
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_TRUE(log.Contains("Panel (DropShadow): its shadow is no object beside the window"));
}

}  // namespace
