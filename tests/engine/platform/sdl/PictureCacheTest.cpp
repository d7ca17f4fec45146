// The picture cache with a software renderer: a file that changed is read again once forgotten (the web
// page puts a whole picture in place of its small copy).
#if PUSTOSH_HAS_SDL
#include "engine/platform/sdl/PictureCache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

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

}  // namespace
#endif
