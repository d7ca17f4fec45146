#include "engine/platform/sdl/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/platform/sdl/PictureGrain.h"
#include "engine/platform/sdl/PngChunks.h"
#include "engine/platform/sdl/PngRows.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
// Width an SVG is rasterized at just to learn its proportions.
constexpr int kProbeWidth = 64;
// Rows converted at a time on the way into a texture.
constexpr int kBandRows = 64;

// The format SDL itself would give a texture of pictures in the format `own` when the renderer has none
// such: the renderer's first with alpha or without, as `own` has it. Unknown when the renderer has it.
Uint32 ConvertedFormat(SDL_Renderer* renderer, Uint32 own) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_UNKNOWN;
    const auto formats = std::span(info.texture_formats, info.num_texture_formats);
    if (std::find(formats.begin(), formats.end(), own) != formats.end()) return SDL_PIXELFORMAT_UNKNOWN;
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(own);
    for (const Uint32 f : formats)
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) == alpha) return f;
    return SDL_PIXELFORMAT_UNKNOWN;
}

// Rows of a picture in its own format, `count` from row `y` on: where they lie, and their pitch; null on
// a fault.
using Rows = std::function<const Uint8*(int y, int count, int& pitch)>;

// A texture in the format `to` of a picture in `from`, converted a band of rows at a time, rather than
// through a whole converted copy: that copy was the peak of memory in play, a map or a wasteland held
// three times over while it was loaded.
TexturePtr InBands(SDL_Renderer* renderer, Uint32 from, Uint32 to, int width, int height, const Rows& rows) {
    TexturePtr texture(SDL_CreateTexture(renderer, to, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) return texture;
    const int pitch = width * static_cast<int>(SDL_BYTESPERPIXEL(to));
    std::vector<Uint8> band(static_cast<std::size_t>(pitch) * kBandRows);
    for (int y = 0; y < height; y += kBandRows) {
        const int count = std::min(kBandRows, height - y);
        const SDL_Rect part{0, y, width, count};
        int fromPitch = 0;
        const Uint8* in = rows(y, count, fromPitch);
        if (!in || SDL_ConvertPixels(width, count, from, in, fromPitch, to, band.data(), pitch) != 0 ||
            SDL_UpdateTexture(texture.get(), &part, band.data(), pitch) != 0)
            return TexturePtr();
    }
    return texture;
}

// A texture of the surface: in bands when the renderer lacks its format (a 24-bit picture), otherwise as
// SDL makes it, which also handles palettes and colour keys on its own terms.
TexturePtr TextureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    const Uint32 own = surface->format->format;
    const bool sdls = surface->format->palette || SDL_HasColorKey(surface) || SDL_MUSTLOCK(surface);
    const Uint32 format = sdls ? Uint32{SDL_PIXELFORMAT_UNKNOWN} : ConvertedFormat(renderer, own);
    if (format == SDL_PIXELFORMAT_UNKNOWN) return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface));
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    return InBands(renderer, own, format, surface->w, surface->h, [&](int y, int, int& pitch) {
        pitch = surface->pitch;
        return pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    });
}

#ifndef __EMSCRIPTEN__
// A PNG in a format the renderer lacks, read from its file a band at a time, the grain laid over each
// band: the decoded picture is never held whole beside its texture. Null when the file is of another
// kind or cannot be read so.
TexturePtr StreamedFromFile(SDL_Renderer* renderer, const std::filesystem::path& file) {
    PngRows png(file);
    const Uint32 format =
        png.Ok() ? ConvertedFormat(renderer, png.Format()) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (format == SDL_PIXELFORMAT_UNKNOWN) return TexturePtr();
    const auto grain = PictureGrain::Of(file);
    const int bytes = static_cast<int>(SDL_BYTESPERPIXEL(png.Format()));
    std::vector<Uint8> band(static_cast<std::size_t>(png.Width()) * bytes * kBandRows);
    return InBands(renderer, png.Format(), format, png.Width(), png.Height(),
                   [&](int y, int count, int& pitch) -> const Uint8* {
                       pitch = png.Width() * bytes;
                       if (!png.Read(band.data(), pitch, count)) return nullptr;
                       if (grain) grain->LayOver(band.data(), pitch, y, count, png.Width(), bytes);
                       return band.data();
                   });
}
#endif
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
    } else if (!PngChunks::Whole(file)) {
        SDL_SetError("the file ends inside a chunk of the picture, or before its last");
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
#ifndef __EMSCRIPTEN__
        if (!IsSvg(file)) {
            entry.texture = StreamedFromFile(renderer, file);
            if (entry.texture) ++rasterizations_;
        }
#endif
        if (!entry.texture)
            if (SurfacePtr surface = Load(file, width, height))
                entry.texture = TextureOf(renderer, surface.get());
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
