// A window fits its text: the column stacks its children and is as tall as they are; it grows in with
// its entrance; a switch shows one mark per state.
#include "engine/ui/ColumnLayout.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

Label& AddLabel(SceneObject& parent, const char* name, const char* text) {
    SceneObject& o = parent.CreateChild(name);
    o.size = {100, 999};
    Label& label = o.AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(10);
    return label;
}

TEST(ColumnLayoutTest, AWindowIsAsTallAsItsTextAndEmptyLinesTakeNoRoom) {
    // Every letter 10 units wide and lines 12 apart, so the layout is known exactly.
    TextMetrics::Install([](std::string_view s, float) { return 10.0f * static_cast<float>(s.size()); },
                         [](float) { return 12.0f; });
    Engine engine;
    engine.NewScene("T");
    SceneObject& panel = engine.GetScene().CreateObject("Panel");
    auto& column = panel.AddComponent<ColumnLayout>();
    column.paddingTop = 20;
    column.paddingBottom = 30;
    column.spacing = 5;
    AddLabel(panel, "Title", "abc");
    Label& text = AddLabel(panel, "Text", "aaaa bbbb cccc");  // 100 wide: two words a line, so two lines
    AddLabel(panel, "Quality", "");
    SceneObject& button = panel.CreateChild("Button");
    button.size = {100, 64};
    column.Arrange();

    // Each line with the room a line drawn at whole pixels may take beyond its measure.
    const float line = 12 * TextMetrics::kDrawnTaller;
    EXPECT_FLOAT_EQ(panel.FindChild("Title")->size.y, line);
    EXPECT_FLOAT_EQ(text.Owner().size.y, 2 * line);
    EXPECT_FLOAT_EQ(panel.FindChild("Quality")->size.y, 0);
    EXPECT_FLOAT_EQ(panel.size.y, 20 + line + 5 + 2 * line + 5 + 64 + 30);
    const float top = -panel.size.y / 2;
    EXPECT_FLOAT_EQ(panel.FindChild("Title")->localPosition.y, top + 20 + line / 2);
    EXPECT_FLOAT_EQ(text.Owner().localPosition.y, top + 20 + line + 5 + line);
    EXPECT_FLOAT_EQ(button.localPosition.y, panel.size.y / 2 - 30 - 32);

    // A text, a width or an empty line that changes is laid out anew on the next arrangement.
    text.SetText("aaaa bbbb cccc dddd eeee");
    column.Arrange();
    EXPECT_FLOAT_EQ(text.Owner().size.y, 3 * line);
    text.Owner().size.x = 50;
    column.Arrange();
    EXPECT_FLOAT_EQ(text.Owner().size.y, 5 * line);
    panel.FindChild("Quality")->GetComponent<Label>()->SetText("x");
    column.Arrange();
    EXPECT_FLOAT_EQ(panel.FindChild("Quality")->size.y, line);
    TextMetrics::Install({}, {});
}

// The last two buttons side by side: one row as tall as the taller, each keeping its own x; a hidden one
// takes no place in it.
TEST(ColumnLayoutTest, TheLastChildrenCanShareOneRow) {
    Engine engine;
    engine.NewScene("T");
    SceneObject& panel = engine.GetScene().CreateObject("Panel");
    auto& column = panel.AddComponent<ColumnLayout>();
    column.spacing = 10;
    column.lastRow = 2;
    const auto add = [&](const char* name, float x, float height) -> SceneObject& {
        SceneObject& o = panel.CreateChild(name);
        o.localPosition.x = x;
        o.size = {100, height};
        return o;
    };
    SceneObject& text = add("Text", 0, 40);
    SceneObject& go = add("Go", -60, 64);
    SceneObject& close = add("Close", 60, 56);
    column.Arrange();
    EXPECT_FLOAT_EQ(panel.size.y, 40 + 10 + 64);
    EXPECT_FLOAT_EQ(text.localPosition.y, -57 + 20);
    EXPECT_FLOAT_EQ(go.localPosition.y, 57 - 32);
    EXPECT_FLOAT_EQ(close.localPosition.y, 57 - 32);
    EXPECT_FLOAT_EQ(go.localPosition.x, -60);
    EXPECT_FLOAT_EQ(close.localPosition.x, 60);

    go.SetActive(false);  // the row is the text's and the close control's
    column.Arrange();
    EXPECT_FLOAT_EQ(panel.size.y, 56);
    EXPECT_FLOAT_EQ(text.localPosition.y, 0);
    EXPECT_FLOAT_EQ(close.localPosition.y, 0);
}

TEST(ColumnLayoutTest, AWindowGrowsInWithinItsTimeAndASwitchShowsOneMarkPerState) {
    Engine engine;
    engine.NewScene("T");
    HeadlessBackend backend(engine);
    SceneObject& window = engine.GetScene().CreateObject("Window");
    window.localScale = {2, 2, 1};
    window.AddComponent<PopIn>();
    backend.Step();
    EXPECT_LT(window.localScale.x, 2);
    EXPECT_GE(window.localScale.x, 2 * 0.9f);
    backend.RunFor(0.15);
    EXPECT_EQ(window.localScale, (Vec3{2, 2, 1}));

    SceneObject& row = engine.GetScene().CreateObject("Row");
    Image& on = row.CreateChild("On").AddComponent<Image>();
    Image& off = row.CreateChild("Off").AddComponent<Image>();
    Toggle& toggle = row.AddComponent<Toggle>();
    toggle.checkmark = Ref<Image>(&on);
    toggle.offMark = Ref<Image>(&off);
    toggle.SetIsOn(true);
    EXPECT_TRUE(on.visible);
    EXPECT_FALSE(off.visible);
    toggle.OnPointerTap();
    EXPECT_FALSE(on.visible);
    EXPECT_TRUE(off.visible);
}

}  // namespace
