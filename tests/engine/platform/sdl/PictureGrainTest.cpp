// The grain a picture leaves to its loading: read from the PNG's text chunk, and laid over with the art
// tools' own hash, so the loaded picture is the one they would have painted.
#if PUSTOSH_HAS_SDL
#include "engine/platform/sdl/PictureGrain.h"

#include "engine/platform/sdl/PictureCache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/services/ScratchFolder.h"

using namespace engine;

namespace {

// Computes the CRC-32 that PNG puts at the end of each chunk, bit by bit: the register starts as
// all ones, each byte is mixed into its low end and shifted out through the reflected polynomial,
// and the result is inverted.
std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

// PNG stores lengths and checksums with the most significant byte first. Each cast keeps the low
// eight bits of its shift, so 13 becomes 0, 0, 0, 13; zero bytes stay part of the four-character
// string.
std::string BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A PNG of one grey, 3x2 unless asked otherwise, with a tEXt chunk of `text` (keyword, zero, text) after
// its header.
std::filesystem::path GreyPng(const ScratchFolder& scratch, const std::string& name, const std::string& text,
                              int width = 3, int height = 2) {
    const auto file = scratch / name;
    SurfacePtr grey(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(grey.get(), nullptr, SDL_MapRGB(grey->format, 100, 100, 100));
    EXPECT_EQ(IMG_SavePNG(grey.get(), file.string().c_str()), 0) << IMG_GetError();
    std::ifstream in(file, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    // Closed before the same path is opened again for writing below.
    in.close();
    if (!text.empty()) {
        // The checksum covers the chunk's type and data, while the length counts the data alone:
        // "grain", a zero and "0.12 11" give 13, not 17.
        const std::string body = "tEXt" + text;
        const std::string chunk =
            BigEndian(static_cast<std::uint32_t>(text.size())) + body + BigEndian(Crc(body));
        // The header chunk's 25 bytes are length 4, type 4, data 13 and checksum 4. It must stay
        // the first chunk, so 33 is the earliest place for another.
        png.insert(33, chunk);  // signature 8 + header chunk 25
    }
    // The temporary stream is flushed and closed at the end of this statement, so the caller can
    // read the file at once.
    std::ofstream(file, std::ios::binary) << png;
    return file;
}

TEST(PictureGrainTest, HashIsTheArtToolsOwn) {
    // Printed by tools/art/Canvas.mjs's hash for the same points.
    struct Case {
        std::int32_t x, y, seed;
        double expected;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 11, 0.976268777158},
                                           {1, 0, 11, 0.154294999782},
                                           {1919, 1079, 11, 0.073980478803},
                                           {640, 360, 11, 0.990730226506},
                                           {7, 3, 0, 0.622061343631},
                                           {123456, 654321, -5, 0.788615935249}})
        EXPECT_NEAR(PictureGrain::Hash(c.x, c.y, c.seed), c.expected, 1e-11) << c.x << "," << c.y;
}

TEST(PictureGrainTest, ReadFromTheFileAndOnlyWhenWellFormed) {
    ScratchFolder scratch;
    // Built by count because a zero inside a literal would end it when it becomes a std::string.
    const std::string zero(1, '\0');
    const auto grain = PictureGrain::Of(GreyPng(scratch, "a.png", "grain" + zero + "0.12 11"));
    ASSERT_TRUE(grain);
    EXPECT_FLOAT_EQ(grain->amount, 0.12f);
    EXPECT_EQ(grain->seed, 11);
    // In turn: no chunk, another keyword, no seed, something after the seed, an amount of zero,
    // one too large, one that is no number, no values, and a seed beyond 32 bits.
    for (const std::string& text :
         {std::string(), "Comment" + zero + "0.12 11", "grain" + zero + "0.12", "grain" + zero + "0.12 11 x",
          "grain" + zero + "0 11", "grain" + zero + "2 11", "grain" + zero + "nan 11", "grain" + zero,
          "grain" + zero + "0.1 99999999999"})
        EXPECT_FALSE(PictureGrain::Of(GreyPng(scratch, "b.png", text))) << text;
    // The right words outside a PNG must not count as a grain.
    std::ofstream(scratch / "not.png") << "grain 0.12 11";
    EXPECT_FALSE(PictureGrain::Of(scratch / "not.png"));
    EXPECT_FALSE(PictureGrain::Of(scratch / "missing.png"));
    // A picture loader still reads the file with our chunk in it.
    SurfacePtr loaded(IMG_Load((scratch / "a.png").string().c_str()));
    EXPECT_TRUE(loaded) << IMG_GetError();
}

TEST(PictureGrainTest, LaidOverEachPixelByItsPlaceAlphaKept) {
    ScratchFolder scratch;
    SurfacePtr rgb(IMG_Load(GreyPng(scratch, "a.png", "").string().c_str()));
    ASSERT_TRUE(rgb);
    // Copied before the loop, since the first round moves `rgb` away.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rgb.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE);
    SDL_FillRect(rgba.get(), nullptr, SDL_MapRGBA(rgba->format, 100, 100, 100, 77));
    for (SurfacePtr* picture : {&rgb, &rgba}) {
        const bool alpha = picture == &rgba;
        const SurfacePtr grained = PictureGrain{0.5f, 11}.LaidOver(std::move(*picture));
        ASSERT_TRUE(grained);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                Uint8 r = 0, g = 0, b = 0, a = 0;
                const auto* row = static_cast<const unsigned char*>(grained->pixels) + y * grained->pitch;
                Uint32 pixel = 0;
                // Copies 3 bytes for a 24-bit picture and 4 for a 32-bit one; `pixel` starts at
                // zero so that the byte not copied is defined.
                std::memcpy(&pixel, row + x * grained->format->BytesPerPixel, grained->format->BytesPerPixel);
                SDL_GetRGBA(pixel, grained->format, &r, &g, &b, &a);
                // The factor is 1 + amount * (hash - 0.5). At (0, 0) the hash 0.976 gives 123.8,
                // at (1, 0) 0.154 gives 82.7. The tolerance of 0.51 lets the result be rounded to
                // the nearest whole value, but 123 for 123.8 would fail.
                const double expected = 100 * (0.75 + 0.5 * PictureGrain::Hash(x, y, 11));
                EXPECT_NEAR(r, expected, 0.51) << x << "," << y;
                EXPECT_EQ(g, r);
                EXPECT_EQ(b, r);
                EXPECT_EQ(a, alpha ? 77 : 255) << "alpha stays";
            }
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    EXPECT_FALSE((PictureGrain{0.5f, 11}.LaidOver(nullptr)));
}

// A picture read from its file a band of rows at a time gets each band's grain by its rows' places: the
// same pixels as the grain laid over the whole picture.
TEST(PictureGrainTest, ATallPictureReadInBandsHasTheGrainOfTheWhole) {
    ScratchFolder scratch;
    const auto file = GreyPng(scratch, "tall.png", "grain" + std::string(1, '\0') + "0.5 11", 5, 150);
    // Draws the picture at its own size and returns the target's pixels: through the cache, which
    // has to find the grain in the file itself, or from a texture of the whole picture with the
    // same 0.5 and 11 laid over by hand.
    const auto drawn = [&](bool cached) {
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 5, 150, 32, SDL_PIXELFORMAT_ARGB8888));
        RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
        {
            PictureCache cache;
            SurfacePtr whole = PictureGrain{0.5f, 11}.LaidOver(SurfacePtr(IMG_Load(file.string().c_str())));
            TexturePtr own(cached ? nullptr : SDL_CreateTextureFromSurface(renderer.get(), whole.get()));
            // Only borrowed: the texture belongs to the cache or to `own`, and both go at the end
            // of this block, before the renderer.
            SDL_Texture* t = cached ? cache.Get(renderer.get(), file, 5, 150) : own.get();
            EXPECT_TRUE(t) << SDL_GetError();
            if (t) SDL_RenderCopy(renderer.get(), t, nullptr, nullptr);
        }
        const auto* p = static_cast<const Uint32*>(target->pixels);
        // Copied as one run: five 32-bit pixels fill a 20-byte row with no padding.
        return std::vector<Uint32>(p, p + 5 * 150);
    };
    EXPECT_TRUE(drawn(true) == drawn(false));
}

}  // namespace
#endif
