#include "engine/platform/sdl/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/platform/sdl/PictureGrain.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
// Width an SVG is rasterized at just to learn its proportions.
constexpr int kProbeWidth = 64;
// Rows converted at a time on the way into a texture.
constexpr int kBandRows = 64;

// The format SDL itself would give a texture of this surface when it has none of the renderer's
// formats: the renderer's first with alpha or without, as the surface has it. Unknown when the
// surface is one SDL converts on its own terms (a palette, a colour key) or already in a renderer's
// format.
Uint32 ConvertedFormat(SDL_Renderer* renderer, SDL_Surface& surface) {
    SDL_RendererInfo info{};
    if (surface.format->palette || SDL_HasColorKey(&surface) || SDL_GetRendererInfo(renderer, &info) != 0)
        return SDL_PIXELFORMAT_UNKNOWN;
    const Uint32 own = surface.format->format;
    const auto formats = std::span(info.texture_formats, info.num_texture_formats);
    if (std::find(formats.begin(), formats.end(), own) != formats.end()) return SDL_PIXELFORMAT_UNKNOWN;
    const bool alpha = surface.format->Amask != 0;
    for (const Uint32 f : formats)
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) == alpha) return f;
    return SDL_PIXELFORMAT_UNKNOWN;
}

// A texture of the surface. A big picture in a format the renderer lacks (a 24-bit PNG) goes in a band
// of rows at a time, rather than through a whole converted copy: that copy was the peak of memory in
// play, a map or a wasteland held three times over while it was loaded.
TexturePtr TextureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    const Uint32 format = ConvertedFormat(renderer, *surface);
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_MUSTLOCK(surface))
        return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface));
    TexturePtr texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
    if (!texture) return texture;
    const int pitch = surface->w * SDL_BYTESPERPIXEL(format);
    std::vector<Uint8> band(static_cast<std::size_t>(pitch) * kBandRows);
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; y += kBandRows) {
        const int rows = std::min(kBandRows, surface->h - y);
        const SDL_Rect part{0, y, surface->w, rows};
        if (SDL_ConvertPixels(surface->w, rows, surface->format->format,
                              pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch, surface->pitch,
                              format, band.data(), pitch) != 0 ||
            SDL_UpdateTexture(texture.get(), &part, band.data(), pitch) != 0)
            return TexturePtr();
    }
    return texture;
}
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

std::string PictureCache::KeyOf(const std::filesystem::path& file, int width, int height) {
    return IsSvg(file) ? file.string() + '|' + std::to_string(width) + '|' + std::to_string(height)
                       : file.string();
}

SDL_Texture* PictureCache::Get(SDL_Renderer* renderer, const std::filesystem::path& file, int width,
                               int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const std::string key = KeyOf(file, width, height);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        SurfacePtr surface = Load(file, width, height);
        if (surface) entry.texture = TextureOf(renderer, surface.get());
        if (entry.texture) {
            if (!IsSvg(file)) {
                SDL_Point& size = pngSizes_[key];
                SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &size.x, &size.y);
            }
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

SDL_Point PictureCache::Size(SDL_Renderer* renderer, const std::filesystem::path& file, int width,
                             int height) {
    if (const auto known = pngSizes_.find(file.string()); known != pngSizes_.end()) return known->second;
    SDL_Point size{0, 0};
    if (SDL_Texture* t = Get(renderer, file, width, height))
        SDL_QueryTexture(t, nullptr, nullptr, &size.x, &size.y);
    return size;
}

void PictureCache::Spare(const std::filesystem::path& file) {
    if (const auto it = entries_.find(file.string()); it != entries_.end()) it->second.spared = frame_;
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
    } else {
        const SDL_Point size = Size(renderer, file, 1, 1);
        w = size.x;
        h = size.y;
    }
    if (w > 0 && h > 0) aspect = static_cast<float>(w) / static_cast<float>(h);
    aspects_.emplace(file.string(), aspect);
    return aspect;
}

void PictureCache::Forget(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::erase_if(entries_,
                  [&name](const auto& e) { return e.first == name || e.first.starts_with(name + '|'); });
    pngSizes_.erase(name);
    aspects_.erase(name);
}

void PictureCache::EndFrame() {
    std::erase_if(entries_, [this](const auto& e) {
        const Entry& entry = e.second;
        return entry.lastUsed + kKeepFrames < frame_ || (entry.spared == frame_ && entry.lastUsed < frame_);
    });
    ++frame_;
}

}  // namespace engine
