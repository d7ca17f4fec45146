// The picture readers of our own. Input: a picture file's bytes, read as the picture cache reads a PNG
// before any of it goes to SDL_image: the walk over its chunks, the grain's text chunk, and the band-wise
// reader of 24-bit pictures, every band read and the grain laid over it. SDL_image's own reading is not
// fuzzed here: its allocations follow what a file claims. Beyond not crashing, hanging or holding
// gigabytes, an opened picture has a size a texture may have.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/sdl/PictureGrain.h"
#include "engine/platform/sdl/PngChunks.h"
#include "engine/platform/sdl/PngRows.h"
#include "engine/services/Log.h"
#include "tests/fuzz/FuzzFinding.h"

using namespace engine;

namespace {
constexpr int kBandRows = 64;
constexpr int kLargestSide = 16384;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pustosh-png-fuzz-" + std::to_string(getpid()) + ".png");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Log::Capture log;
    static_cast<void>(PngChunks::Whole(file));
    const std::optional<PictureGrain> grain = PictureGrain::Of(file);
    {
        PngRows png(file);
        if (png.Ok()) {
            if (png.Width() > kLargestSide || png.Height() > kLargestSide)
                FuzzFinding::Report(
                    "a picture opened at " + std::to_string(png.Width()) + "x" + std::to_string(png.Height()),
                    log);
            const int bytes = SDL_BYTESPERPIXEL(png.Format());
            const int pitch = png.Width() * bytes;
            std::vector<Uint8> band(static_cast<std::size_t>(pitch) * kBandRows);
            for (int y = 0; y < png.Height(); y += kBandRows) {
                const int count = std::min(kBandRows, png.Height() - y);
                if (!png.Read(band.data(), pitch, count)) break;
                if (grain) grain->LayOver(band.data(), pitch, y, count, png.Width(), bytes);
            }
        }
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    return 0;
}
