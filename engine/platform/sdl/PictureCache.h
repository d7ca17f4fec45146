#pragma once
// Picture textures at the size they are drawn. An SVG is rasterized again for every new drawn size, so
// icons stay sharp on any screen; a PNG is loaded once and scaled. Textures not drawn for a while are
// dropped, and so is a PNG's once it is drawn from a smaller copy kept of it (ScaledPictureCache): the
// wasteland and the map are far bigger than they are drawn, and loaded again for a new size.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/platform/sdl/SdlHandles.h"

namespace engine {

class PictureCache {
public:
    // The texture for the file at this many pixels; null (logged once) when the file cannot be read.
    SDL_Texture* Get(SDL_Renderer* renderer, const std::filesystem::path& file, int width, int height);
    // Whether Get has the texture at hand, so that it will not load it.
    bool Has(const std::filesystem::path& file, int width, int height) const {
        return entries_.contains(KeyOf(file, width, height));
    }
    // The size of the texture Get gives for these arguments; for a PNG remembered from its first load, so
    // that it is known while its texture is let go. {0, 0} when the file cannot be read.
    SDL_Point Size(SDL_Renderer* renderer, const std::filesystem::path& file, int width, int height);
    // The file's texture is not needed for this frame's drawing of it (a kept copy is drawn instead): it
    // is let go at the end of the frame unless it is drawn itself in it.
    void Spare(const std::filesystem::path& file);
    // Width over height of the picture in the file; 1 when it cannot be read.
    float Aspect(SDL_Renderer* renderer, const std::filesystem::path& file);
    // After a drawn frame: forgets what has not been drawn for a while.
    void EndFrame();
    // Forgets what was read from the file, which has changed: it is read again when next drawn.
    void Forget(const std::filesystem::path& file);

    std::size_t Rasterizations() const { return rasterizations_; }

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
        std::uint64_t spared = 0;  // the frame it was last spared in
    };

    static bool IsSvg(const std::filesystem::path& file);
    static std::string KeyOf(const std::filesystem::path& file, int width, int height);
    SurfacePtr Load(const std::filesystem::path& file, int width, int height);

    std::unordered_map<std::string, Entry> entries_;  // "file|width|height"; a PNG under "file"
    std::unordered_map<std::string, SDL_Point> pngSizes_;
    std::unordered_map<std::string, float> aspects_;
    std::uint64_t frame_ = 1;
    std::size_t rasterizations_ = 0;
};

}  // namespace engine
