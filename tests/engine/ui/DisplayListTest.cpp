/*
 * Builds small scenes and checks the flat, ordered list of draw items made from them: which
 * elements give items, in what order and at which screen rectangles. The fixture supplies an
 * engine, a scene and one canvas without a camera, so positions on it read directly as screen
 * units. Elements are placed by their centre while item rectangles start at the left top corner,
 * so expected numbers are the centre less half the size. Build reads the scene as it stands, with
 * no frame run first, so a test changes a component and simply builds again.
 */
#include "engine/ui/DisplayList.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// `at` is the centre, relative to the parent: under a canvas at the origin, {200, 100} with size
// {400, 20} covers x 0..400 and y 90..110.
SceneObject& Element(SceneObject& parent, const std::string& name, Vec3 at, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.localPosition = at;
    o.size = size;
    return o;
}

// A scene with one plain canvas at the top.
class DisplayListTest : public ::testing::Test {
protected:
    static SceneObject& NewCanvas(Scene& scene) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        return canvas;
    }

    // Initialised in this order: the scene comes from the engine and the canvas is made in that
    // scene, so neither may move up.
    Engine engine;
    Scene& scene = engine.NewScene("T");
    SceneObject& canvas = NewCanvas(scene);
};
}  // namespace

TEST_F(DisplayListTest, CanvasesStackBySortingOrderAndDrawThroughTheirCamera) {
    SceneObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.localPosition = {640, 360, 0};
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicHalfHeight = 720;  // twice as much world on the screen: everything at half size

    SceneObject& top = scene.CreateObject("Top");
    top.AddComponent<Canvas>().sortingOrder = 5;
    Element(top, "Red", {640, 360, 0}, {200, 100}).AddComponent<Image>().color = kRed;

    // Created after Top but left at the default order, which is below 5, so its items must still
    // come first.
    SceneObject& bottom = scene.CreateObject("Bottom");
    Canvas& canvas = bottom.AddComponent<Canvas>();
    canvas.camera = Ref<Camera>(&camera);
    SceneObject& panel = Element(bottom, "Blue", {640, 360, 0}, {200, 100});
    panel.AddComponent<Image>().color = kBlue;
    Label& label = Element(panel, "Text", {0, 0, 0}, {200, 100}).AddComponent<Label>();
    label.SetText("Привет");
    // Three elements that must add nothing: one inactive, one with its label hidden, one of zero
    // width.
    Element(panel, "Off", {0, 0, 0}, {10, 10}).SetActive(false);
    Element(panel, "Hidden", {0, 0, 0}, {10, 10}).AddComponent<Label>().SetVisible(false);
    Element(panel, "Flat", {0, 0, 0}, {0, 10}).AddComponent<Image>();

    const auto items = DisplayList::Build(engine);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Fill);
    EXPECT_EQ(items[0].color, kBlue);
    // At half size the panel is 100x50 about the screen's centre: left 640 - 50 = 590, top 360 -
    // 25 = 335. Red, without a camera, keeps its 200x100.
    EXPECT_EQ(items[0].rect, (Rect{590, 335, 100, 50}));
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(items[1].text, "Привет");
    EXPECT_FLOAT_EQ(items[1].fontSize, 12);
    EXPECT_EQ(items[2].color, kRed);
    EXPECT_EQ(items[2].rect, (Rect{540, 310, 200, 100}));

    // The same scene gives the same list: that is how a static screen is told apart.
    EXPECT_EQ(DisplayList::Build(engine), items);
    label.SetText("Пока");
    EXPECT_NE(DisplayList::Build(engine), items);
}

TEST_F(DisplayListTest, ABarFillsItsShareOfTheRectangle) {
    Bar& bar = Element(canvas, "Health", {200, 100, 0}, {400, 20}).AddComponent<Bar>();
    bar.SetMaxValue(100);
    // 25 of 100 is a quarter of the 400 units, so the fill is 100 wide from the left edge.
    bar.SetValue(25);
    auto items = DisplayList::Build(engine);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].rect, (Rect{0, 90, 400, 20}));
    EXPECT_EQ(items[0].color, bar.backColor);
    EXPECT_EQ(items[1].rect, (Rect{0, 90, 100, 20}));
    EXPECT_EQ(items[1].color, bar.fillColor);
    // An empty bar gives its back alone, not a second item of no width.
    bar.SetValue(0);
    EXPECT_EQ(DisplayList::Build(engine).size(), 1u);
}

// A bar gliding toward a target: drawn where its value is until the rest of the way is under a screen unit,
// then at the target, whatever the value does in that last unit.
TEST_F(DisplayListTest, ABarIsDrawnAtItsGlideTargetOnceWithinAScreenUnit) {
    Bar& bar = Element(canvas, "Health", {200, 100, 0}, {400, 20}).AddComponent<Bar>();
    bar.SetMaxValue(100);
    bar.SetGlideTarget(50);
    struct Case {
        float value;
        float drawnWidth;
    };
    // One point of value is 4 units wide and the target 50 lies at 200. 49.7 is 1.2 units short
    // and drawn as it is; 49.8 is 0.8 short and drawn at 200. The same holds from above.
    const Case cases[] = {{40, 160},    {49.7f, 198.8f}, {49.8f, 200},
                          {50.2f, 200}, {50.3f, 201.2f}, {100, 400}};
    for (const Case& c : cases) {
        bar.SetValue(c.value);
        const auto items = DisplayList::Build(engine);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_NEAR(items[1].rect.width, c.drawnWidth, 1e-3) << c.value;
    }
    // The target is held to the bar's 400 units, and 99.9 lies at 399.6, within a unit of that
    // end.
    bar.SetGlideTarget(500);
    bar.SetValue(99.9f);
    EXPECT_EQ(DisplayList::Build(engine)[1].rect.width, 400) << "a target past the end is drawn at the end";
}

TEST_F(DisplayListTest, ALabelsPlateFitsItsTextWhereTheAlignmentPutsIt) {
    Label& count = Element(canvas, "Count", {200, 100, 0}, {80, 40}).AddComponent<Label>();
    count.SetText("<color=red>20</color>");
    count.SetFontSize(18);
    count.SetAlignment(Label::Alignment::BottomRight);
    ASSERT_EQ(DisplayList::Build(engine).size(), 1u) << "no plate by default";

    const Color ink{0.08f, 0.07f, 0.05f, 0.8f};
    count.SetBacking(ink);
    const auto items = DisplayList::Build(engine);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Fill) << "the plate comes first, under the text";
    EXPECT_EQ(items[0].color, ink);
    // The label spans x 160..240 and y 80..120, which gives the right and bottom edges expected
    // below.
    const Rect plate = items[0].rect;
    const float width = TextMetrics::WidthOf("20", 18) + 9;
    EXPECT_FLOAT_EQ(plate.width, width) << "the text without its markup, plus half a line";
    EXPECT_FLOAT_EQ(plate.height, TextMetrics::LineHeightAt(18));
    EXPECT_FLOAT_EQ(plate.Right(), 240) << "in the bottom right corner of the label";
    EXPECT_FLOAT_EQ(plate.Bottom(), 120);

    count.SetText(std::string(40, '9'));
    EXPECT_FLOAT_EQ(DisplayList::Build(engine)[0].rect.width, 80) << "never wider than the label";
}

TEST_F(DisplayListTest, ASliderDrawsAThinTrackInsideTheBandThatTakesTheThumbAndANineSliceFrame) {
    Slider& slider = Element(canvas, "Volume", {400, 300, 0}, {300, 64}).AddComponent<Slider>();
    slider.trackHeight = 12;
    slider.SetValue(0.5f);
    Image& frame = Element(canvas, "Panel", {640, 360, 0}, {200, 100}).AddComponent<Image>();
    frame.picture = std::make_shared<Picture>(Picture{"Image/UI/Frames/panel", "panel.png"});
    frame.border = 24;
    frame.borderPixels = 48;

    const auto items = DisplayList::Build(engine);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].rect, (Rect{250, 294, 300, 12})) << "the track, centred in the band";
    EXPECT_EQ(items[1].rect, (Rect{250, 294, 150, 12})) << "filled to the value";
    // The handle's middle sits where the fill ends, 250 + 150 = 400; it is taller than the track
    // but stays inside the 64 unit band.
    const Rect handle = items[2].rect;
    EXPECT_FLOAT_EQ(handle.height, 30);
    EXPECT_FLOAT_EQ(handle.top + handle.height / 2, 300);
    EXPECT_FLOAT_EQ(handle.left + handle.width / 2, 400);
    EXPECT_EQ(items[3].kind, DrawItem::Kind::Picture);
    EXPECT_FLOAT_EQ(items[3].border, 24);
    EXPECT_EQ(items[3].borderPixels, 48);
}
