// Pictures kept scaled: the shipped main scene looks exactly as when every picture is scaled afresh, and
// the cache keeps within its bounds.
#if PUSTOSH_HAS_SDL
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/ScaledPictureCache.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/ScreenMapping.h"
#include "tests/engine/services/ScratchFolder.h"
#include "tests/screens/MainSceneFixture.h"

using namespace engine;

namespace {

const std::string kFont = std::string(PUSTOSH_ASSETS) + "/Fonts/DejaVuSans.ttf";

// A software renderer on a picture of its own, as the headless screenshots draw.
struct Offscreen {
    Offscreen(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {}
    std::vector<Uint32> Pixels() const {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + static_cast<std::ptrdiff_t>(surface->h) * surface->pitch / 4};
    }
    SurfacePtr surface;
    RendererPtr renderer;
};

class ScaledPicturesTest : public MainSceneFixture {
protected:
    void TapOn(const std::string& path) {
        const SceneObject& object = *engine.GetScene().Find(path);
        const Vec3 p = object.WorldPosition();
        backend.Tap(ScreenMapping::Of(object).ToScreen(Vec2{p.x, p.y}));
    }

    SdlLibrary library{0};
};

}  // namespace

TEST_F(ScaledPicturesTest, EveryPageAndAWindowLookTheSameAsWhenScaledAfresh) {
    // Every page at once, the map zoomed in, tinted rarity slots, a greyed button and an item window
    // grown to its size.
    for (const char* page : {"Trader", "Canvas/Pages/MapPage", "Canvas/Pages/Equipment"})
        engine.GetScene().Find(page)->SetActive(true);
    TapOn("Canvas/Pages/MapPage/ZoomIn");
    TapOn("Canvas/Pages/MapPage/ZoomIn");
    TapOn("Canvas/Inventory/Slot1");
    for (int i = 0; i < 30; ++i)
        backend.Step();
    // The bag pushed half off the screen: pictures cut at its edge are scaled as before.
    engine.GetScene().Find("Canvas/Inventory")->localPosition.x += 300;
    // One window resized and turned, its pictures kept across the sizes (and big ones loaded again for
    // each), drawn on screens of the largest size.
    Offscreen kept(2400, 1080);
    Offscreen afresh(2400, 1080);
    ASSERT_TRUE(kept.renderer && afresh.renderer) << SDL_GetError();
    Painter keeping(kept.renderer.get(), kFont, true);
    Painter scaling(afresh.renderer.get(), kFont, false);
    for (const auto& [w, h] :
         {std::pair{1280, 720}, {2400, 1080}, {1000, 700}, {844, 390}, {412, 915}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Letterbox box(w, h);
        engine.SetScreenSize(box.ScreenSize());
        backend.Step();
        const std::vector<DrawItem> items = DisplayList::Build(engine);
        // A size is kept the second time it is drawn, and drawn from the cache the third.
        for (int i = 0; i < 3; ++i)
            keeping.Paint(items, box);
        scaling.Paint(items, box);
        EXPECT_GT(keeping.Scaled().Size(), 5u);
        EXPECT_EQ(scaling.Scaled().Size(), 0u);
        EXPECT_TRUE(keeping.Pictures().Has(PUSTOSH_ASSETS "/Image/UI/wasteland.png", w, h) ==
                    (w * 9 != h * 16))
            << "the wasteland is kept only as its drawn copy, unless it is cut at the screen's edge";
        const std::vector<Uint32> a = kept.Pixels();
        const std::vector<Uint32> b = afresh.Pixels();
        ASSERT_EQ(a.size(), b.size());
        std::size_t differing = 0;
        std::size_t first = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && differing++ == 0) first = i;
        const std::size_t stride = static_cast<std::size_t>(kept.surface->pitch) / 4;
        EXPECT_EQ(differing, 0u) << "first at (" << first % stride << ", " << first / stride << ")";
    }
}

TEST(ScaledPictureCacheTest, KeepsWithinItsBudgetAndForgetsWhatIsNotDrawn) {
    SdlLibrary library(0);
    Offscreen screen(400, 400);
    ASSERT_TRUE(screen.renderer) << SDL_GetError();
    SDL_Renderer* renderer = screen.renderer.get();
    // A 16x16 picture, opaque but for a clear pixel at each corner.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 255));
    for (const SDL_Rect corner : {SDL_Rect{0, 0, 1, 1}, {15, 0, 1, 1}, {0, 15, 1, 1}, {15, 15, 1, 1}})
        SDL_FillRect(picture.get(), &corner, 0);
    TexturePtr source(SDL_CreateTextureFromSurface(renderer, picture.get()));
    ASSERT_TRUE(source) << SDL_GetError();
    SDL_SetTextureBlendMode(source.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(source.get(), SDL_ScaleModeLinear);
    // How often the source was asked for: only to make something of it.
    int asked = 0;
    auto draw = [&](ScaledPictureCache& cache, int size, SDL_Color tint) {
        const ScaledPictureCache::Key key{"picture", 16, 16, size, size, 0, 0};
        const ScaledPictureCache::Piece whole{{0, 0, 16, 16}, {0, 0, size, size}};
        const auto from = [&] {
            ++asked;
            return source.get();
        };
        return cache.Get(renderer, from, key, {&whole, 1}, tint);
    };
    // Whether a picture of this size is kept, drawn untinted.
    auto get = [&](ScaledPictureCache& cache, int size) {
        return draw(cache, size, {255, 255, 255, 255}).copied != nullptr;
    };

    ScaledPictureCache cache;
    // Room for two pictures of about 100x100, not for three.
    cache.SetBudget(100000);
    EXPECT_FALSE(get(cache, 100)) << "a size drawn once, as a window growing in, is not kept";
    EXPECT_EQ(asked, 0);
    const ScaledPictureCache::Scaled kept = draw(cache, 100, {255, 255, 255, 255});
    ASSERT_NE(kept.copied, nullptr);
    EXPECT_EQ(draw(cache, 100, {255, 255, 255, 255}).copied, kept.copied);
    EXPECT_EQ(asked, 1) << "drawn from the kept copy, the source is not needed";
    EXPECT_EQ(kept.blended, nullptr) << "only the rim with the clear corners is blended";
    EXPECT_GT(kept.opaque.x, 0);
    EXPECT_EQ(kept.opaque.x + kept.opaque.w, 100 - kept.opaque.x);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(kept.rim[i], nullptr) << i;
    EXPECT_EQ(cache.Bytes(), 100u * 100 * 4) << "the middle and the rim are the picture, once";
    EXPECT_FALSE(get(cache, 101));
    EXPECT_TRUE(get(cache, 101));
    EXPECT_FALSE(get(cache, 102));
    EXPECT_FALSE(get(cache, 102)) << "the two kept are on this frame's screen";
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_LE(cache.Bytes(), 100000u);
    cache.EndFrame();
    EXPECT_TRUE(get(cache, 100));
    EXPECT_TRUE(get(cache, 102)) << "the least recently drawn made room";
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Scalings(), 3u);
    EXPECT_TRUE(get(cache, 100));
    EXPECT_EQ(cache.Scalings(), 3u) << "it was the other one that went";
    cache.EndFrame();

    // A smaller budget, as for a smaller window, takes effect after the frame.
    cache.SetBudget(50000);
    EXPECT_TRUE(get(cache, 102));
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_TRUE(get(cache, 102)) << "the one drawn last stayed";
    EXPECT_EQ(cache.Scalings(), 3u);
    cache.EndFrame();
    for (int frame = 0; frame <= 120; ++frame)
        cache.EndFrame();
    EXPECT_EQ(cache.Size(), 0u) << "not drawn for two seconds of frames";
    EXPECT_EQ(cache.Bytes(), 0u);
    cache.SetBudget(0);
    EXPECT_FALSE(get(cache, 100));
    EXPECT_FALSE(get(cache, 100)) << "nothing is kept without a budget";

    // A tint gets a middle of its own, tinted once; faded, the whole is kept for blending.
    ScaledPictureCache roomy;
    roomy.SetBudget(1 << 20);
    get(roomy, 100);
    const ScaledPictureCache::Scaled plain = draw(roomy, 100, {255, 255, 255, 255});
    const ScaledPictureCache::Scaled red = draw(roomy, 100, {255, 0, 0, 255});
    EXPECT_NE(red.copied, plain.copied);
    EXPECT_EQ(draw(roomy, 100, {255, 0, 0, 255}).copied, red.copied);
    const std::size_t tinted = roomy.Bytes();
    EXPECT_GT(tinted, 100u * 100 * 4);
    const ScaledPictureCache::Scaled faded = draw(roomy, 100, {255, 255, 255, 128});
    EXPECT_EQ(faded.copied, nullptr);
    EXPECT_NE(faded.blended, nullptr);
    EXPECT_EQ(roomy.Bytes(), tinted + 100u * 100 * 4);
    EXPECT_EQ(roomy.Scalings(), 1u);

    // Room for a big picture: what was drawn neither in this frame nor in the last goes.
    ScaledPictureCache shedding;
    shedding.SetBudget(1 << 20);
    for (const int size : {100, 100, 101, 101})
        get(shedding, size);
    shedding.EndFrame();
    EXPECT_TRUE(get(shedding, 101));
    shedding.EndFrame();
    shedding.Shed();
    EXPECT_EQ(shedding.Size(), 1u);
    EXPECT_EQ(shedding.Bytes(), 101u * 101 * 4);
    EXPECT_TRUE(get(shedding, 101));
    EXPECT_FALSE(get(shedding, 100)) << "made again once drawn twice";

    asked = 0;
    source.reset();
    EXPECT_EQ(draw(roomy, 100, {255, 0, 0, 255}).copied, red.copied) << "kept, with its source gone";
    EXPECT_EQ(draw(roomy, 120, {255, 255, 255, 255}).copied, nullptr);
    EXPECT_EQ(draw(roomy, 120, {255, 255, 255, 255}).copied, nullptr) << "nothing to make it from";
    EXPECT_EQ(asked, 1);
}

// A picture bigger than it is drawn (the wasteland, the map) is let go once its drawn copy is kept, and
// loaded again for a new size; one drawn bigger than itself (a frame) is kept beside its copy. Loading a
// big one makes room: copies not drawn lately go. The pixels are the same as when every picture is
// scaled afresh.
TEST(ScaledPicturePainterTest, LetsABigPictureGoOnceItsCopyIsKept) {
    SdlLibrary library(0);
    ScratchFolder scratch;
    const auto save = [&](const char* name, int w, int h) {
        SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
        auto* bytes = static_cast<Uint8*>(picture->pixels);
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w * 3; ++x)
                bytes[y * picture->pitch + x] = static_cast<Uint8>(x * 7 + y * 13);
        const auto file = scratch / name;
        EXPECT_EQ(IMG_SavePNG(picture.get(), file.string().c_str()), 0) << IMG_GetError();
        return std::make_shared<Picture>(Picture{name, file});
    };
    const auto big = save("big.png", 64, 48);
    const auto small = save("small.png", 8, 8);
    const auto item = [&](const PictureRef& picture, float x, float w, float h) {
        DrawItem d;
        d.kind = DrawItem::Kind::Picture;
        d.rect = {x, 10, w, h};
        d.color = {1, 1, 1, 1};
        d.picture = picture;
        return d;
    };
    const Letterbox box(200, 150);
    Offscreen kept(200, 150);
    Offscreen afresh(200, 150);
    ASSERT_TRUE(kept.renderer && afresh.renderer) << SDL_GetError();
    Painter keeping(kept.renderer.get(), kFont, true);
    Painter scaling(afresh.renderer.get(), kFont, false);
    // Frames at each size of the big picture, with a small one drawn bigger beside it or not; how often
    // a picture was loaded after them, and how many copies are kept.
    const struct {
        float w, h;
        int frames;
        bool small;
        std::size_t loads;
        std::size_t copies;
    } steps[] = {
        {32, 24, 4, true, 2, 2},    // kept the second frame, the big one let go after the third
        {32, 24, 2, false, 2, 2},   // the small one not drawn: its copy stays
        {40, 30, 4, false, 3, 2},   // a new size: loaded again, the small one's copy gone
        {32, 24, 2, false, 3, 2},   // the first copy is still kept
        {128, 96, 4, false, 4, 3},  // drawn bigger than itself: loaded again (nothing goes), and kept
        {48, 36, 3, false, 4, 4},   // so a new size needs no load
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(static_cast<int>(step.w)) + " wide");
        std::vector<DrawItem> items{item(big, 10, step.w, step.h)};
        if (step.small) items.push_back(item(small, 150, 32, 32));
        for (int i = 0; i < step.frames; ++i)
            keeping.Paint(items, box);
        scaling.Paint(items, box);
        EXPECT_EQ(keeping.Pictures().Rasterizations(), step.loads);
        EXPECT_EQ(keeping.Scaled().Size(), step.copies);
        EXPECT_TRUE(kept.Pixels() == afresh.Pixels());
    }
}
#endif
