// Label textures from the game's font, made with a software renderer that draws into a picture.
#if PUSTOSH_HAS_SDL
#include "engine/platform/sdl/TextCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/sdl/SdlLibrary.h"

using namespace engine;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 60;

std::string Repeat(const std::string& piece, std::size_t letters, std::size_t lettersInPiece) {
    std::string text;
    for (std::size_t n = 0; n < letters; n += lettersInPiece)
        text += piece;
    return text;
}

class TextCacheTest : public ::testing::Test {
protected:
    // Red at a pixel of the picture after the entry is drawn on black.
    int RedAt(const TextCache::Entry& entry, int x, int y) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), entry.texture.get(), nullptr, &entry.placement);
        SDL_RenderPresent(renderer.get());
        return static_cast<const Uint8*>(target->pixels)[y * target->pitch + x * 4];
    }

    SdlLibrary library{0};
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
    TextCache cache{std::string(PUSTOSH_ASSETS) + "/Fonts/DejaVuSans.ttf"};
};

TEST_F(TextCacheTest, AVeryLongTextCostsNoMoreThanItsRectangle) {
    using A = Label::Alignment;
    const std::string words = Repeat("Шлем сталкера ", 100000, 14);
    const std::string blocks = Repeat("█", 100000, 1);
    struct Case {
        const char* name;
        const std::string& text;
        A alignment;
        bool wrap;
        bool filledEndToEnd;  // a line of blocks longer than the rectangle is wide
    };
    const Case cases[] = {
        {"wrapped words, centred", words, A::Center, true, false},
        {"wrapped words, from the bottom right", words, A::BottomRight, true, false},
        {"one word broken between letters", blocks, A::TopLeft, true, false},
        {"one line, from the left", blocks, A::Left, false, true},
        {"one line, centred", blocks, A::Center, false, true},
        {"one line, from the right", blocks, A::Right, false, true},
    };
    ASSERT_TRUE(renderer) << SDL_GetError();
    ASSERT_TRUE(cache.Ok()) << cache.Problem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextCache::Key key{c.text, 24, kWidth, kHeight, {1, 1, 1, 1}, c.alignment, c.wrap};
        const TextCache::Entry& entry = cache.Get(renderer.get(), key);
        ASSERT_TRUE(entry.texture);
        const SDL_Rect& p = entry.placement;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, p.w);
        EXPECT_EQ(h, p.h);
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.x + p.w, kWidth);
        EXPECT_LE(p.y + p.h, kHeight);
        if (c.filledEndToEnd) {
            const int y = p.y + p.h / 2;
            EXPECT_GT(RedAt(entry, 1, y), 200);
            EXPECT_GT(RedAt(entry, kWidth / 2, y), 200);
            EXPECT_GT(RedAt(entry, kWidth - 2, y), 200);
        }
    }
}

// Widths are measured once and kept, within a bound, as the layout asks for the same ones every frame.
TEST_F(TextCacheTest, KeptWidthsAreTheFontsOwnAndStayBounded) {
    ASSERT_TRUE(cache.Ok()) << cache.Problem();
    const float wide = cache.Width("Шлем сталкера", 24);
    EXPECT_GT(wide, cache.Width("Шлем", 24));
    EXPECT_GT(cache.Width("Шлем сталкера", 48), wide);
    EXPECT_EQ(cache.Width("Шлем сталкера", 24), wide);
    for (std::size_t n = 0; n < TextCache::kMostWidths + 10; ++n)
        cache.Width(std::to_string(n), 24);
    EXPECT_LE(cache.WidthsKept(), TextCache::kMostWidths);
    EXPECT_EQ(cache.Width("Шлем сталкера", 24), wide);
    // Not asked for while frames are drawn, they go as unused textures do.
    for (int frame = 0; frame < 200; ++frame)
        cache.EndFrame();
    EXPECT_EQ(cache.WidthsKept(), 0u);
}

// Past the budget, texts not drawn in the last frame go, the least recently drawn first; the ones drawn
// stay whatever their size.
TEST_F(TextCacheTest, UndrawnTextsStayWithinTheBudget) {
    ASSERT_TRUE(cache.Ok()) << cache.Problem();
    const auto key = [](const char* text) {
        return TextCache::Key{text, 24, kWidth, kHeight, {1, 1, 1, 1}, Label::Alignment::Left, false};
    };
    std::size_t bytes = 0;
    for (const char* text : {"Бинт", "Аптечка", "Патроны"}) {
        bytes = std::max(bytes, cache.Get(renderer.get(), key(text)).bytes);
        cache.EndFrame();
    }
    // Room for one of the two not drawn in the last frame.
    cache.SetUndrawnBudget(bytes);
    cache.Get(renderer.get(), key("Патроны"));
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 2u);
    const std::size_t made = cache.Rasterizations();
    cache.Get(renderer.get(), key("Аптечка"));
    EXPECT_EQ(cache.Rasterizations(), made);
    cache.Get(renderer.get(), key("Бинт"));
    EXPECT_EQ(cache.Rasterizations(), made + 1);

    cache.SetUndrawnBudget(0);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 2u);  // both drawn in that frame
    cache.Get(renderer.get(), key("Бинт"));
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
#endif
