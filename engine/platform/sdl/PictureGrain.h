#pragma once
// The grain a painted picture leaves to its loading: a pixel-by-pixel brightening or darkening, the
// costliest part of such a picture to store and the cheapest to make. A PNG file names it in a text
// chunk, "grain" = "<amount> <seed>", and each pixel's colour is multiplied by 1 - amount/2 + amount*h,
// h from the art tools' own hash of the pixel's place (tools/art/Canvas.mjs), so the grain laid over
// here is the one the painter would have painted in.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/platform/sdl/SdlHandles.h"

namespace engine {

class PictureGrain {
public:
    float amount = 0;
    std::int32_t seed = 0;

    // The grain the PNG file names; none when it names none, or the file is no PNG or cannot be read.
    static std::optional<PictureGrain> Of(const std::filesystem::path& file);
    // The art tools' hash of a lattice point and a seed, from 0 to 1.
    static double Hash(std::int32_t x, std::int32_t y, std::int32_t seed);
    // The picture with the grain laid over it: in place when it is 24-bit RGB, otherwise as 32-bit RGBA
    // with its alpha kept; null when it cannot be converted.
    SurfacePtr LaidOver(SurfacePtr picture) const;
    // The grain laid over `count` rows of a picture from row `y` on, `pitch` bytes apart, `width` pixels
    // of `bytes` bytes each (3 or 4, colour first).
    void LayOver(unsigned char* rows, int pitch, int y, int count, int width, int bytes) const;
};

}  // namespace engine
