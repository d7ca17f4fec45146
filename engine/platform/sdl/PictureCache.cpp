#include "engine/platform/sdl/PictureCache.h"

#include <SDL_image.h>

#include "engine/platform/sdl/PictureGrain.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
// Width an SVG is rasterized at just to learn its proportions.
constexpr int kProbeWidth = 64;
}  // namespace

bool PictureCache::IsSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

SurfacePtr PictureCache::Load(const std::filesystem::path& file, int width, int height) {
    SurfacePtr surface;
    if (IsSvg(file)) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb")) {
            surface.reset(IMG_LoadSizedSVG_RW(rw, width, height));
            SDL_RWclose(rw);
        }
    } else {
        surface.reset(IMG_Load(file.string().c_str()));
        if (surface)
            if (const auto grain = PictureGrain::Of(file)) surface = grain->LaidOver(std::move(surface));
    }
    ++rasterizations_;
    return surface;
}

SDL_Texture* PictureCache::Get(SDL_Renderer* renderer, const std::filesystem::path& file, int width,
                               int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const std::string key = IsSvg(file)
                                ? file.string() + '|' + std::to_string(width) + '|' + std::to_string(height)
                                : file.string();
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        SurfacePtr surface = Load(file, width, height);
        if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        } else {
            Log::Write("cannot draw the picture " + file.string() + ": " + IMG_GetError());
        }
        it = entries_.emplace(key, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

float PictureCache::Aspect(SDL_Renderer* renderer, const std::filesystem::path& file) {
    const auto known = aspects_.find(file.string());
    if (known != aspects_.end()) return known->second;
    float aspect = 1;
    int w = 0;
    int h = 0;
    if (IsSvg(file)) {
        // Given only a width, the rasterizer keeps the picture's proportions.
        if (SurfacePtr probe = Load(file, kProbeWidth, 0)) {
            w = probe->w;
            h = probe->h;
        }
    } else if (SDL_Texture* t = Get(renderer, file, 1, 1)) {
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    }
    if (w > 0 && h > 0) aspect = static_cast<float>(w) / static_cast<float>(h);
    aspects_.emplace(file.string(), aspect);
    return aspect;
}

void PictureCache::Forget(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::erase_if(entries_,
                  [&name](const auto& e) { return e.first == name || e.first.starts_with(name + '|'); });
    aspects_.erase(name);
}

void PictureCache::EndFrame() {
    std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed + kKeepFrames < frame_; });
    ++frame_;
}

}  // namespace engine
