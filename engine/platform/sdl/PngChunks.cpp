#include "engine/platform/sdl/PngChunks.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
constexpr std::array<unsigned char, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
// A chunk's length and type before its data, its checksum after.
constexpr Sint64 kHead = 8;
constexpr Sint64 kChecksum = 4;
// The largest length the format allows.
constexpr Sint64 kLongest = 0x7fffffff;
}  // namespace

bool PngChunks::Whole(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return true;
    const Sint64 size = SDL_RWsize(rw);
    std::array<unsigned char, 8> head{};  // the signature, then each chunk's head
    bool whole = true;
    if (size >= 0 && SDL_RWread(rw, head.data(), head.size(), 1) == 1 && head == kSignature) {
        whole = false;
        Sint64 at = kHead;
        while (!whole && SDL_RWseek(rw, at, RW_SEEK_SET) == at &&
               SDL_RWread(rw, head.data(), head.size(), 1) == 1) {
            const Sint64 length =
                (Sint64{head[0]} << 24) | (Sint64{head[1]} << 16) | (Sint64{head[2]} << 8) | head[3];
            at += kHead + length + kChecksum;
            if (length > kLongest || at > size) break;
            whole = std::memcmp(head.data() + 4, "IEND", 4) == 0;
        }
    }
    SDL_RWclose(rw);
    return whole;
}

}  // namespace engine
