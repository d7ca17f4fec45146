#pragma once
// The chunks of a PNG file, walked by their lengths without reading them. SDL_image's reader takes a
// read past the file's end for a read of nothing wrong and goes on, for ever where a chunk is said to be
// longer than what is left of the file: a file cut short must be turned away before it reaches it.
#include <filesystem>

namespace engine {

class PngChunks {
public:
    // False for a PNG file one of whose chunks runs past its end, or that ends before its last chunk;
    // true for a whole one, and for a file that is no PNG or cannot be opened (its reader says why).
    static bool Whole(const std::filesystem::path& file);
};

}  // namespace engine
