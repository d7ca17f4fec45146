#include "engine/platform/sdl/PictureGrain.h"

#include <array>
#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

namespace engine {

namespace {
// Text chunks sit before the pixels; one longer than this is not ours.
constexpr std::uint32_t kMaxText = 256;

std::uint32_t Big(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The tools' hash in two steps: its arithmetic is on 32-bit integers, wrapping, which unsigned
// arithmetic gives bit for bit; the first step grows by a constant from one pixel to the next.
constexpr std::uint32_t kStepX = 374761393u;

std::uint32_t Lattice(std::int32_t x, std::int32_t y, std::int32_t seed) {
    return static_cast<std::uint32_t>(x) * kStepX + static_cast<std::uint32_t>(y) * 668265263u +
           static_cast<std::uint32_t>(seed) * 2147483647u;
}

std::uint32_t Mixed(std::uint32_t h) {
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// One row, k in 16.16 fixed point: k = 1 - amount/2 + amount*h, h = bits / 2^32, the second term with
// amount in 0.32. Integers only, no call per pixel: a whole picture is millions of pixels, laid over
// before its first frame.
void GrainRow(unsigned char* p, int width, int bytes, std::uint32_t lattice, std::uint32_t base,
              std::uint64_t scale) {
    for (int x = 0; x < width; ++x, p += bytes, lattice += kStepX) {
        const auto k = base + static_cast<std::uint32_t>(((scale * Mixed(lattice) >> 16) + (1u << 31)) >> 32);
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t v = (p[c] * k + 32768) >> 16;
            p[c] = static_cast<unsigned char>(v > 255 ? 255 : v);
        }
    }
}
}  // namespace

std::optional<PictureGrain> PictureGrain::Of(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return std::nullopt;
    std::optional<PictureGrain> found;
    static constexpr std::array<unsigned char, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
    std::array<unsigned char, 8> head{};
    bool png = SDL_RWread(rw, head.data(), head.size(), 1) == 1 && head == kSignature;
    // Chunk by chunk up to the pixels: length, type, data, checksum.
    while (png && !found && SDL_RWread(rw, head.data(), head.size(), 1) == 1) {
        const std::uint32_t length = Big(head.data());
        if (std::memcmp(head.data() + 4, "IDAT", 4) == 0 || length > 0x7fffffffu) break;
        if (std::memcmp(head.data() + 4, "tEXt", 4) == 0 && length <= kMaxText) {
            std::string text(length, '\0');
            if (length > 0 && SDL_RWread(rw, text.data(), length, 1) != 1) break;
            const auto zero = text.find('\0');
            if (zero != std::string::npos && text.compare(0, zero, "grain") == 0) {
                std::istringstream in(text.substr(zero + 1));
                in.imbue(std::locale::classic());
                float amount = 0;
                std::int32_t seed = 0;
                char extra = 0;
                if (in >> amount >> seed && !(in >> extra) && std::isfinite(amount) && amount > 0 &&
                    amount <= 1)
                    found = PictureGrain{amount, seed};
            }
            png = SDL_RWseek(rw, 4, RW_SEEK_CUR) >= 0;
        } else {
            png = SDL_RWseek(rw, static_cast<Sint64>(length) + 4, RW_SEEK_CUR) >= 0;
        }
    }
    SDL_RWclose(rw);
    return found;
}

double PictureGrain::Hash(std::int32_t x, std::int32_t y, std::int32_t seed) {
    return static_cast<double>(Mixed(Lattice(x, y, seed))) / 4294967296.0;
}

SurfacePtr PictureGrain::LaidOver(SurfacePtr picture) const {
    if (!picture) return picture;
    // Three bytes a pixel are all colour; anything else becomes RGBA, whose fourth byte is left alone.
    const Uint32 format = picture->format->format;
    const bool rgb = format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_BGR24;
    SurfacePtr out = rgb ? std::move(picture)
                         : SurfacePtr(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!out) return out;
    LayOver(static_cast<unsigned char*>(out->pixels), out->pitch, 0, out->h, out->w, rgb ? 3 : 4);
    return out;
}

void PictureGrain::LayOver(unsigned char* rows, int pitch, int y, int count, int width, int bytes) const {
    const auto base = static_cast<std::uint32_t>(std::lround((1.0 - amount / 2.0) * 65536.0));
    const auto scale = static_cast<std::uint64_t>(std::llround(static_cast<double>(amount) * 4294967296.0));
    for (int row = 0; row < count; ++row)
        GrainRow(rows + static_cast<std::ptrdiff_t>(row) * pitch, width, bytes, Lattice(0, y + row, seed),
                 base, scale);
}

}  // namespace engine
