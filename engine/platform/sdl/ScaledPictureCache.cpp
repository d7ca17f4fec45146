#include "engine/platform/sdl/ScaledPictureCache.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/platform/sdl/HashMix.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
// Frames a texture may go undrawn before it is dropped, as for text and pictures.
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::size_t kBytesPerPixel = 4;

std::size_t Pixels(int w, int h) {
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * kBytesPerPixel;
}

// The opaque middle is kept in the format of the screens the game draws on, so copying it is a copy of
// memory; on another screen it is still the same pixels.
constexpr Uint32 kCopiedFormat = SDL_PIXELFORMAT_ARGB8888;

// The largest rectangle, equally far from every edge, whose pixels (of `format`) are all opaque.
SDL_Rect OpaqueMiddle(const std::vector<Uint32>& pixels, Uint32 format, int width, int height) {
    int bits = 0;
    Uint32 r = 0;
    Uint32 g = 0;
    Uint32 b = 0;
    Uint32 alpha = 0;
    if (!SDL_PixelFormatEnumToMasks(format, &bits, &r, &g, &b, &alpha) || alpha == 0) return {};
    // Every pixel short of opaque pushes the rectangle's edges past it.
    int inset = 0;
    for (int y = 0; y < height; ++y) {
        const Uint32* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x)
            if ((row[x] & alpha) != alpha)
                inset = std::max(inset, std::min({x, y, width - 1 - x, height - 1 - y}) + 1);
    }
    const SDL_Rect middle{inset, inset, width - 2 * inset, height - 2 * inset};
    return middle.w > 0 && middle.h > 0 ? middle : SDL_Rect{};
}

}  // namespace

std::size_t ScaledPictureCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.file);
    for (const int v : {k.sourceWidth, k.sourceHeight, k.width, k.height, k.sourceBorder, k.drawnBorder})
        HashMix(h, static_cast<std::size_t>(v));
    return h;
}

ScaledPictureCache::Scaled ScaledPictureCache::Get(SDL_Renderer* renderer, SDL_Texture* source,
                                                   const Key& key, std::span<const Piece> pieces,
                                                   SDL_Color tint) {
    if (key.width <= 0 || key.height <= 0 || budget_ == 0) return {};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (seenOnce_.try_emplace(key, frame_).second) return {};
        Entry entry;
        if (!MakeRoom(Pixels(key.width, key.height)) || !Make(renderer, source, key, pieces, entry))
            return {};
        seenOnce_.erase(key);
        ++scalings_;
        bytes_ += entry.bytes;
        it = entries_.emplace(key, std::move(entry)).first;
    }
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    Scaled scaled = entry.scaled;
    if (!scaled.copied) return scaled;
    if (tint.a == 255) {
        scaled.copied = TintedMiddle(renderer, entry, tint);
        return scaled;
    }
    // Faded, the opaque middle is not opaque on the screen: the whole is blended.
    if (!entry.blended && !MakeWhole(renderer, source, key, pieces, entry)) return {};
    return Scaled{entry.blended.get()};
}

bool ScaledPictureCache::Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key,
                              std::span<const Piece> pieces, Entry& entry) {
    // What is blended keeps the source's own pixel format, so that it blends as the source would.
    Uint32 format = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_GetTextureBlendMode(source, &blend) != 0)
        return false;
    const int w = key.width;
    const int h = key.height;
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (!Scale(renderer, source, format, key, pieces, pixels)) {
        Log::Write("cannot keep the picture " + key.file + " scaled: " + SDL_GetError());
        return false;
    }
    const SDL_Rect middle = OpaqueMiddle(pixels, format, w, h);
    if (SDL_RectEmpty(&middle)) {
        entry.blended = Part(renderer, pixels, w, format, {0, 0, w, h}, format, blend);
        entry.scaled.blended = entry.blended.get();
        entry.bytes = Pixels(w, h);
        return entry.blended != nullptr;
    }
    entry.copied = Part(renderer, pixels, w, format, middle, kCopiedFormat, SDL_BLENDMODE_NONE);
    if (!entry.copied) return false;
    entry.scaled.copied = entry.copied.get();
    entry.scaled.opaque = middle;
    entry.bytes = Pixels(middle.w, middle.h);
    const int right = middle.x + middle.w;
    const int bottom = middle.y + middle.h;
    const SDL_Rect rim[4] = {{0, 0, w, middle.y},
                             {0, bottom, w, h - bottom},
                             {0, middle.y, middle.x, middle.h},
                             {right, middle.y, w - right, middle.h}};
    for (int i = 0; i < 4; ++i) {
        if (SDL_RectEmpty(&rim[i])) continue;
        entry.rim[i] = Part(renderer, pixels, w, format, rim[i], format, blend);
        if (!entry.rim[i]) return false;
        entry.scaled.rim[i] = entry.rim[i].get();
        entry.scaled.rimAt[i] = rim[i];
        entry.bytes += Pixels(rim[i].w, rim[i].h);
    }
    return true;
}

bool ScaledPictureCache::MakeWhole(SDL_Renderer* renderer, SDL_Texture* source, const Key& key,
                                   std::span<const Piece> pieces, Entry& entry) {
    Uint32 format = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    const int w = key.width;
    const int h = key.height;
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (!MakeRoom(Pixels(w, h)) || SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_GetTextureBlendMode(source, &blend) != 0 || !Scale(renderer, source, format, key, pieces, pixels))
        return false;
    entry.blended = Part(renderer, pixels, w, format, {0, 0, w, h}, format, blend);
    if (!entry.blended) return false;
    entry.bytes += Pixels(w, h);
    bytes_ += Pixels(w, h);
    return true;
}

SDL_Texture* ScaledPictureCache::TintedMiddle(SDL_Renderer* renderer, Entry& entry, SDL_Color tint) {
    SDL_Texture* plain = entry.copied.get();
    if ((tint.r & tint.g & tint.b) == 255) {
        SDL_SetTextureColorMod(plain, 255, 255, 255);
        return plain;
    }
    const Uint32 rgb = static_cast<Uint32>(tint.r) << 16 | static_cast<Uint32>(tint.g) << 8 | tint.b;
    for (const Tinted& t : entry.tinted)
        if (t.rgb == rgb) return t.copied.get();
    // Copied once through the renderer's own tinting, then copied as it is.
    const SDL_Rect& o = entry.scaled.opaque;
    Tinted made{
        rgb, TexturePtr(MakeRoom(Pixels(o.w, o.h))
                            ? SDL_CreateTexture(renderer, kCopiedFormat, SDL_TEXTUREACCESS_TARGET, o.w, o.h)
                            : nullptr)};
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    SDL_SetTextureColorMod(plain, tint.r, tint.g, tint.b);
    const bool drawn = made.copied && SDL_SetRenderTarget(renderer, made.copied.get()) == 0 &&
                       SDL_RenderCopy(renderer, plain, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer, screen);
    // Not kept: the plain middle is drawn tinted.
    if (!drawn) return plain;
    SDL_SetTextureColorMod(plain, 255, 255, 255);
    SDL_SetTextureBlendMode(made.copied.get(), SDL_BLENDMODE_NONE);
    entry.bytes += Pixels(o.w, o.h);
    bytes_ += Pixels(o.w, o.h);
    return entry.tinted.emplace_back(std::move(made)).copied.get();
}

TexturePtr ScaledPictureCache::Part(SDL_Renderer* renderer, const std::vector<Uint32>& pixels, int width,
                                    Uint32 format, const SDL_Rect& part, Uint32 as, SDL_BlendMode mode) {
    // Written in place, with no copy of the pixels on the way.
    TexturePtr t(SDL_CreateTexture(renderer, as, SDL_TEXTUREACCESS_STREAMING, part.w, part.h));
    void* out = nullptr;
    int outPitch = 0;
    if (!t || SDL_LockTexture(t.get(), nullptr, &out, &outPitch) != 0) return TexturePtr();
    const Uint32* at = pixels.data() + static_cast<std::ptrdiff_t>(part.y) * width + part.x;
    const bool ok = SDL_ConvertPixels(part.w, part.h, format, at, width * static_cast<int>(sizeof(Uint32)),
                                      as, out, outPitch) == 0;
    SDL_UnlockTexture(t.get());
    if (!ok) return TexturePtr();
    SDL_SetTextureBlendMode(t.get(), mode);
    return t;
}

bool ScaledPictureCache::Scale(SDL_Renderer* renderer, SDL_Texture* source, Uint32 format, const Key& key,
                               std::span<const Piece> pieces, std::vector<Uint32>& pixels) {
    TexturePtr target(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height));
    if (!target) return false;
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    bool drawn = SDL_SetRenderTarget(renderer, target.get()) == 0;
    // The pieces go in as they are; tint and blending are the caller's, when the result is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    for (const Piece& piece : pieces)
        drawn = drawn && SDL_RenderCopy(renderer, source, &piece.from, &piece.to) == 0;
    SDL_SetTextureBlendMode(source, blend);
    drawn = drawn && SDL_RenderReadPixels(renderer, nullptr, format, pixels.data(),
                                          key.width * static_cast<int>(sizeof(Uint32))) == 0;
    SDL_SetRenderTarget(renderer, screen);
    return drawn;
}

bool ScaledPictureCache::MakeRoom(std::size_t bytes) {
    if (bytes > budget_) return false;
    while (bytes_ + bytes > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed < frame_ &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        // Everything kept is on this frame's screen.
        if (oldest == entries_.end()) return false;
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    return true;
}

void ScaledPictureCache::EndFrame() {
    std::erase_if(entries_, [this](const auto& e) {
        const bool stale = e.second.lastUsed + kKeepFrames < frame_;
        if (stale) bytes_ -= e.second.bytes;
        return stale;
    });
    std::erase_if(seenOnce_, [this](const auto& e) { return e.second + kKeepFrames < frame_; });
    ++frame_;
    // A smaller budget (a smaller window) takes effect between frames.
    MakeRoom(0);
}

}  // namespace engine
