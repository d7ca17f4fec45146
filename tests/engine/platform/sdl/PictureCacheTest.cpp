// The picture cache with a software renderer: a file that changed is read again once forgotten (the web
// page puts a whole picture in place of its small copy).
#if PUSTOSH_HAS_SDL
#include "engine/platform/sdl/PictureCache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/services/ScratchFolder.h"

using namespace engine;

namespace {

void SavePng(const std::filesystem::path& file, int width, int height) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0) << IMG_GetError();
}

std::pair<int, int> SizeOf(SDL_Texture* texture) {
    int w = 0;
    int h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {w, h};
}

TEST(PictureCacheTest, AChangedFileIsReadAgainOnceForgotten) {
    ScratchFolder scratch;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    PictureCache cache;
    const auto file = scratch / "map.png";
    SavePng(file, 4, 3);
    EXPECT_EQ(SizeOf(cache.Get(renderer.get(), file, 40, 30)), std::make_pair(4, 3));
    SavePng(file, 16, 12);
    EXPECT_EQ(SizeOf(cache.Get(renderer.get(), file, 40, 30)), std::make_pair(4, 3))
        << "kept until forgotten";
    cache.Forget(file);
    EXPECT_EQ(SizeOf(cache.Get(renderer.get(), file, 40, 30)), std::make_pair(16, 12));
    EXPECT_FLOAT_EQ(cache.Aspect(renderer.get(), file), 16.0f / 12.0f);
}

// A file cut short where a chunk says it goes on (here the first after the header) is turned away: the
// picture reader would wait for the rest for ever. The whole file is still drawn.
TEST(PictureCacheTest, APictureCutShortInsideAChunkIsNotDrawn) {
    ScratchFolder scratch;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    const auto whole = scratch / "whole.png";
    SavePng(whole, 4, 3);
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The signature and the header chunk, then a text chunk of 256 MB with 6 bytes of it there.
    const std::string cut = bytes.substr(0, 33) + std::string{16, 0, 0, 0} + "tEXtgrain" + '\0';
    const auto file = scratch / "cut.png";
    std::ofstream(file, std::ios::binary) << cut;

    PictureCache cache;
    EXPECT_EQ(cache.Get(renderer.get(), file, 4, 3), nullptr);
    EXPECT_EQ(SizeOf(cache.Get(renderer.get(), whole, 4, 3)), std::make_pair(4, 3));
}

// A 24-bit picture goes into its texture a band of rows at a time: the pixels must be SDL's own, to the
// last row of a short last band, whatever the row padding (an odd width).
TEST(PictureCacheTest, ABigTwentyFourBitPictureHasThePixelsSdlWouldGiveIt) {
    ScratchFolder scratch;
    constexpr int kWidth = 7;
    constexpr int kHeight = 150;
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24));
    auto* bytes = static_cast<Uint8*>(picture->pixels);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth * 3; ++x)
            bytes[y * picture->pitch + x] = static_cast<Uint8>(x * 37 + y * 11);
    const auto file = scratch / "wide.png";
    ASSERT_EQ(IMG_SavePNG(picture.get(), file.string().c_str()), 0) << IMG_GetError();

    // Each drawn alone, its textures gone before its renderer.
    const auto drawn = [&](bool cached) {
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
        {
            PictureCache cache;
            SurfacePtr loaded(IMG_Load(file.string().c_str()));
            TexturePtr own(cached ? nullptr : SDL_CreateTextureFromSurface(renderer.get(), loaded.get()));
            SDL_Texture* t = cached ? cache.Get(renderer.get(), file, kWidth, kHeight) : own.get();
            EXPECT_TRUE(t) << SDL_GetError();
            if (t) SDL_RenderCopy(renderer.get(), t, nullptr, nullptr);
        }
        const auto* p = static_cast<const Uint32*>(target->pixels);
        return std::vector<Uint32>(p, p + kWidth * kHeight);
    };
    const auto ours = drawn(true);
    const auto sdls = drawn(false);
    EXPECT_EQ(ours, sdls);
}

// A damaged or cut picture is not drawn, and nothing else comes of it.
TEST(PictureCacheTest, ADamagedPictureIsNotDrawn) {
    ScratchFolder scratch;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 40, 200, 24, SDL_PIXELFORMAT_RGB24));
    auto* bytes = static_cast<Uint8*>(picture->pixels);
    for (int i = 0; i < picture->h * picture->pitch; ++i)
        bytes[i] = static_cast<Uint8>(i * 131 % 251);
    const auto whole = scratch / "whole.png";
    ASSERT_EQ(IMG_SavePNG(picture.get(), whole.string().c_str()), 0) << IMG_GetError();
    std::ifstream in(whole, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    std::string flipped = png;
    flipped[png.size() / 2] = static_cast<char>(~flipped[png.size() / 2]);
    const std::pair<const char*, std::string> cases[] = {{"cut.png", png.substr(0, png.size() / 2)},
                                                         {"flipped.png", flipped},
                                                         {"header.png", png.substr(0, 30)}};
    for (const auto& [name, content] : cases) {
        std::ofstream(scratch / name, std::ios::binary) << content;
        PictureCache cache;
        EXPECT_EQ(cache.Get(renderer.get(), scratch / name, 40, 200), nullptr) << name;
        EXPECT_EQ(cache.Size(renderer.get(), scratch / name, 40, 200).x, 0) << name;
    }
}

}  // namespace
#endif
