// Drawing with the real SDL renderer, offscreen: what a frame rasterizes, and what lands on the pixels.
#if PUSTOSH_HAS_SDL
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/SdlFrontEnd.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/engine/services/ScratchFolder.h"

using namespace engine;

namespace {

// `at` is where the element's middle lands, not its corner: in the frame test below, {400, 200}
// with a size of {400, 200} covers (200, 100) to (600, 300). The parent keeps the object; the
// reference is for further set-up.
SceneObject& Element(SceneObject& parent, const std::string& name, Vec3 at, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.localPosition = at;
    o.size = size;
    return o;
}

Label& AddLabel(SceneObject& parent, const std::string& name, Vec3 at, std::string text) {
    Label& label = Element(parent, name, at, {400, 60}).AddComponent<Label>();
    label.SetText(std::move(text));
    return label;
}

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// GoogleTest picks this up by its name and prints colours with it when a comparison fails, instead
// of raw bytes.
void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Tests build their scene on `canvas` first and then call Open, which makes the front end;
// Rasterized and Shoot use it and must come after. The members' order matters: `scene` and
// `canvas` are references obtained through `engine`, so it is declared before them, and
// `frontEnd`, which is given the engine, is declared last and so destroyed first.
class SdlDrawingTest : public ::testing::Test {
protected:
    SdlDrawingTest() : scene(engine.NewScene("T")), canvas(scene.CreateObject("Canvas")) {
        canvas.AddComponent<Canvas>();
    }
    // A running total since the front end was opened, so tests compare it before and after a
    // change.
    std::size_t Rasterized() const { return frontEnd->GetPainter().Texts().Rasterizations(); }
    void Open() {
        frontEnd =
            std::make_unique<SdlFrontEnd>(engine, PUSTOSH_ASSETS, SdlFrontEnd::Mode::Offscreen, nullptr);
        ASSERT_TRUE(frontEnd->Ok()) << frontEnd->Problem();
    }
    // Pixel colours of a screenshot.
    std::vector<Rgb> Shoot(const std::vector<Vec2>& points) {
        std::string why;
        const auto file = scratch / "shot.png";
        EXPECT_TRUE(frontEnd->Screenshot(file, why)) << why;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        EXPECT_TRUE(loaded) << IMG_GetError();
        std::vector<Rgb> out;
        // An empty result stands for a failed load, which is why the tests assert the number of
        // colours before indexing them.
        if (!loaded) return out;
        // RGBA32 puts red, green, blue and alpha in this byte order on every machine, so the first
        // three bytes of a pixel can be read directly below.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // At this size one screen unit is one pixel, so the points are used unscaled.
        EXPECT_EQ(rgba->w, 1280);
        EXPECT_EQ(rgba->h, 720);
        for (const Vec2 p : points) {
            const auto* px = static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(p.y) * rgba->pitch +
                             static_cast<int>(p.x) * 4;
            out.push_back({px[0], px[1], px[2]});
        }
        SDL_FreeSurface(rgba);
        return out;
    }

    ScratchFolder scratch;
    Engine engine;
    Scene& scene;
    SceneObject& canvas;
    std::unique_ptr<SdlFrontEnd> frontEnd;
};

}  // namespace

TEST_F(SdlDrawingTest, TextIsRasterizedOnlyWhenALabelChanges) {
    Label& a = AddLabel(canvas, "A", {300, 100, 0}, "Здоровье: <color=lime>100</color>");
    Label& b = AddLabel(canvas, "B", {300, 200, 0}, "Деньги: 2 000 000 ₽");
    AddLabel(canvas, "C", {300, 300, 0}, "Вес\n5/60");
    SceneObject& panel = Element(canvas, "Panel", {900, 300, 0}, {100, 100});
    panel.AddComponent<Image>();
    Open();

    EXPECT_TRUE(frontEnd->DrawIfChanged());
    // One for each label, whatever its markup or line breaks; the panel has no text to add.
    EXPECT_EQ(Rasterized(), 3u);
    // A frame in which nothing changed draws nothing at all.
    EXPECT_FALSE(frontEnd->DrawIfChanged());
    // Setting the text it already has must not count as a change.
    a.SetText(a.Text());
    EXPECT_FALSE(frontEnd->DrawIfChanged());
    EXPECT_EQ(frontEnd->FramesDrawn(), 1);

    b.SetText("Деньги: 0 ₽");
    EXPECT_TRUE(frontEnd->DrawIfChanged());
    EXPECT_EQ(Rasterized(), 4u);
    // Something else moves: the whole frame is drawn again, but no text is rasterized.
    panel.localPosition.x += 10;
    EXPECT_TRUE(frontEnd->DrawIfChanged());
    EXPECT_EQ(Rasterized(), 4u);
    // A text shown a moment ago is still at hand.
    b.SetText("Деньги: 2 000 000 ₽");
    EXPECT_TRUE(frontEnd->DrawIfChanged());
    EXPECT_EQ(Rasterized(), 4u);
    // The first frame, the new text, the moved panel and the old text again; the two calls that
    // returned false add nothing.
    EXPECT_EQ(frontEnd->FramesDrawn(), 4);
}

TEST_F(SdlDrawingTest, AScreenshotShowsTheElementsInTheirColoursAndOrder) {
    // A later canvas with a lower sorting order lies below an earlier one with a higher order.
    SceneObject& over = scene.CreateObject("Over");
    // Red spans x 100 to 300 and blue 150 to 350. At (280, 200) they overlap and the higher order
    // shows red; at (330, 200) there is only blue.
    over.AddComponent<Canvas>().sortingOrder = 1;
    Element(over, "Red", {200, 200, 0}, {200, 200}).AddComponent<Image>().color = {1, 0, 0, 1};
    Element(canvas, "Blue", {250, 200, 0}, {200, 200}).AddComponent<Image>().color = {0, 0, 1, 1};
    // Markup colours the glyphs: a full block fills the middle of its rectangle.
    Label& block = AddLabel(canvas, "Block", {700, 200, 0}, "<color=lime>█</color>");
    block.SetFontSize(150);
    // AddLabel made it 60 units high, too low for a glyph of size 150.
    block.Owner().size = {300, 300};
    Label& hidden = AddLabel(canvas, "Hidden", {1000, 200, 0}, "█");
    hidden.SetFontSize(150);
    // The same block at the same size as the visible one, so only its visibility can leave the
    // background at (1000, 200).
    hidden.SetVisible(false);
    // A picture, tinted: the slot square is #3a3a34.
    Image& slot = Element(canvas, "Slot", {640, 550, 0}, {120, 120}).AddComponent<Image>();
    slot.picture = std::make_shared<Picture>(
        Picture{"Image/UI/slot", std::string(PUSTOSH_ASSETS) + "/Image/UI/slot.svg"});
    // A tint multiplies each channel: red keeps its 0x3a, green and blue become 0.
    slot.color = {1, 0, 0, 1};
    slot.preserveAspect = false;
    Open();

    const auto px = Shoot({{280, 200}, {330, 200}, {700, 200}, {1000, 200}, {640, 550}, {5, 5}});
    ASSERT_EQ(px.size(), 6u);
    EXPECT_EQ(px[0], (Rgb{255, 0, 0}));
    EXPECT_EQ(px[1], (Rgb{0, 0, 255}));
    EXPECT_EQ(px[2], (Rgb{0, 255, 0}));
    EXPECT_EQ(px[3], (Rgb{18, 18, 16})) << "a hidden label draws nothing";
    EXPECT_EQ(px[4], (Rgb{0x3a, 0, 0}));
    EXPECT_EQ(px[5], (Rgb{18, 18, 16}));
}

TEST_F(SdlDrawingTest, AFramePictureKeepsItsCornersAndStretchesItsEdgesAndMiddle) {
    // 12x12 pixels: 4-pixel red corners, green edges, a blue middle.
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool edgeX = x < 4 || x >= 8;
            const bool edgeY = y < 4 || y >= 8;
            // Both tests true is a corner, one an edge, none the middle.
            const Uint32 c = edgeX && edgeY   ? SDL_MapRGBA(frame->format, 255, 0, 0, 255)
                             : edgeX || edgeY ? SDL_MapRGBA(frame->format, 0, 255, 0, 255)
                                              : SDL_MapRGBA(frame->format, 0, 0, 255, 255);
            static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] = c;
        }
    }
    const auto file = scratch / "frame.png";
    ASSERT_EQ(IMG_SavePNG(frame.get(), file.string().c_str()), 0) << IMG_GetError();
    // 400x200 at (200, 100)-(600, 300), corners of 20 units.
    Image& panel = Element(canvas, "Panel", {400, 200, 0}, {400, 200}).AddComponent<Image>();
    panel.picture = std::make_shared<Picture>(Picture{"Frame", file});
    panel.preserveAspect = false;
    // The border's width on the screen in units; `borderPixels` is its width in the picture. Here
    // 4 pixels are drawn as 20 units, five times larger.
    panel.border = 20;
    panel.borderPixels = 4;
    Open();
    // (217, 117) lies 17 units inside the corner, which 4 unscaled pixels would not reach. (230,
    // 130) lies 30 units inside; stretching the picture as a whole would make the corners about
    // 133 by 67 and turn it red.
    const auto px =
        Shoot({{205, 105}, {217, 117}, {595, 295}, {400, 105}, {205, 200}, {400, 200}, {230, 130}});
    ASSERT_EQ(px.size(), 7u);
    EXPECT_EQ(px[0], (Rgb{255, 0, 0}));
    EXPECT_EQ(px[1], (Rgb{255, 0, 0})) << "the corner keeps its 20 units";
    EXPECT_EQ(px[2], (Rgb{255, 0, 0}));
    EXPECT_EQ(px[3], (Rgb{0, 255, 0}));
    EXPECT_EQ(px[4], (Rgb{0, 255, 0}));
    EXPECT_EQ(px[5], (Rgb{0, 0, 255}));
    EXPECT_EQ(px[6], (Rgb{0, 0, 255})) << "just inside the corner the middle begins";
}

TEST_F(SdlDrawingTest, AWindowBeyondFourThirdsShowsTheTallestScreenBetweenBars) {
    Element(canvas, "Full", {640, 360, 0}, {1280, 720}).AddComponent<Image>().color = {0, 0, 1, 1};
    Element(canvas, "Corner", {1270, 710, 0}, {20, 20}).AddComponent<Image>().color = {1, 0, 0, 1};
    Element(canvas, "Text", {640, 360, 0}, {400, 100}).AddComponent<Label>().SetText("█");
    // This test never calls Open, so it starts SDL itself; declared before the renderer, it
    // outlives it.
    SdlLibrary library(0);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1000, 1000, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
        Painter painter(renderer.get(), std::string(PUSTOSH_ASSETS) + "/Fonts/DejaVuSans.ttf");
        painter.Paint(DisplayList::Build(engine), Letterbox(1000, 1000));
        // Makes sure that queued drawing has reached the surface before its pixels are read.
        SDL_RenderPresent(renderer.get());
    }
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    // A 1280x960 screen scaled to 1000x750, centred: bars above y 125 and below y 875.
    EXPECT_EQ(at(500, 100), (Rgb{0, 0, 0}));
    EXPECT_EQ(at(500, 900), (Rgb{0, 0, 0}));
    EXPECT_EQ(at(0, 130), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(300, 500), (Rgb{0, 0, 255}));
    // The scale is 1000 / 1280 = 0.78125, so the middle (1270, 710) lands at about (992, 680),
    // with the upper bar's 125 added to y.
    EXPECT_EQ(at(995, 680), (Rgb{255, 0, 0})) << "the element's corner, scaled with the screen";
    EXPECT_EQ(at(500, 406), (Rgb{255, 255, 255})) << "the label, where it was laid out";
    // (800 - 125) / 0.78125 = 864, below the blue element's end at 720 but still within the
    // screen's 960.
    EXPECT_EQ(at(500, 800), (Rgb{18, 18, 16})) << "the screen goes on below the reference height";
}
#endif
