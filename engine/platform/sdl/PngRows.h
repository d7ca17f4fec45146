#pragma once
// A PNG file read a band of rows at a time, so that a big picture is never held whole on its way into a
// texture. Only the kinds the art tools write are opened: 8 bits a channel, RGB or RGBA, not interlaced,
// no transparent colour. SDL_image reads those bytes as they are, so the pixels are the ones it gives.
#include <SDL.h>

#include <cstdio>
#include <filesystem>

// libpng's own, kept out of this header: the web build has none.
struct png_struct_def;
struct png_info_def;

namespace engine {

class PngRows {
public:
    explicit PngRows(const std::filesystem::path& file);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // False when the file cannot be read, or is of another kind.
    bool Ok() const { return ok_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // SDL_PIXELFORMAT_RGB24 or SDL_PIXELFORMAT_RGBA32.
    Uint32 Format() const { return format_; }
    // The next `count` rows into `out`, `pitch` bytes apart; false when the file is damaged.
    bool Read(Uint8* out, int pitch, int count);

private:
    bool Open();

    std::FILE* file_ = nullptr;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    bool ok_ = false;
    int width_ = 0;
    int height_ = 0;
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
};

}  // namespace engine
