#include "engine/platform/sdl/PngRows.h"

// The web build has no libpng: its pictures are read whole (PictureCache).
#ifndef __EMSCRIPTEN__
#include <png.h>

#include <csetjmp>

namespace engine {

namespace {
// A damaged length must not have libpng set aside gigabytes: the art tools' pictures are far narrower
// and shorter than a texture may be, and no chunk they write before the pixels is near this long.
constexpr png_alloc_size_t kLargestChunk = 1 << 20;
constexpr png_uint_32 kLargestSide = 16384;

// libpng's faults come back through longjmp to the call that met them, unprinted: a damaged file is then
// read by SDL_image, which says what it found. Its warnings are not ours.
[[noreturn]] void Fault(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void Quiet(png_structp, png_const_charp) {}
}  // namespace

PngRows::PngRows(const std::filesystem::path& file) : file_(std::fopen(file.string().c_str(), "rb")) {
    ok_ = file_ && Open();
}

PngRows::~PngRows() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    if (file_) std::fclose(file_);
}

bool PngRows::Open() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fault, Quiet);
    if (!png_) return false;
    png_set_chunk_malloc_max(png_, kLargestChunk);
    png_set_user_limits(png_, kLargestSide, kLargestSide);
    // Chunks of text and colour profiles are passed over unread (the grain is read on its own): libpng
    // sets aside what their lengths say before it finds the file ends.
    static constexpr png_byte kSkipped[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, kSkipped, 6);
    info_ = png_create_info_struct(png_);
    if (!info_) return false;
    // Nothing here has a destructor for the jump to skip.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    png_read_info(png_, info_);
    const int type = png_get_color_type(png_, info_);
    if (png_get_bit_depth(png_, info_) != 8 || png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE ||
        png_get_valid(png_, info_, PNG_INFO_tRNS) ||
        (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA))
        return false;
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
    format_ = type == PNG_COLOR_TYPE_RGB ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    return width_ > 0 && height_ > 0;
}

bool PngRows::Read(Uint8* out, int pitch, int count) {
    if (!ok_) return false;
    if (setjmp(png_jmpbuf(png_))) {
        ok_ = false;
        return false;
    }
    for (int i = 0; i < count; ++i)
        png_read_row(png_, out + static_cast<std::ptrdiff_t>(i) * pitch, nullptr);
    return true;
}

}  // namespace engine
#endif
