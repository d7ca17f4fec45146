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

// The largest rectangle, equally far from every edge of the current render target, whose pixels are all
// opaque; read a row at a time.
SDL_Rect OpaqueMiddle(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint32> row(static_cast<std::size_t>(width));
    // Every pixel short of opaque pushes the rectangle's edges past it.
    int inset = 0;
    for (int y = 0; y < height; ++y) {
        const SDL_Rect line{0, y, width, 1};
        if (SDL_RenderReadPixels(renderer, &line, SDL_PIXELFORMAT_ARGB8888, row.data(),
                                 width * static_cast<int>(sizeof(Uint32))) != 0)
            return {};
        for (int x = 0; x < width; ++x)
            if (row[static_cast<std::size_t>(x)] >> 24 != 0xFF)
                inset = std::max(inset, std::min({x, y, width - 1 - x, height - 1 - y}) + 1);
    }
    const SDL_Rect middle{inset, inset, width - 2 * inset, height - 2 * inset};
    return middle.w > 0 && middle.h > 0 ? middle : SDL_Rect{};
}

// Draws on a texture until it goes out of scope, then on what was drawn on before.
class OnTarget {
public:
    OnTarget(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer),
          before_(SDL_GetRenderTarget(renderer)),
          ok_(SDL_SetRenderTarget(renderer, target) == 0) {}
    ~OnTarget() { SDL_SetRenderTarget(renderer_, before_); }
    OnTarget(const OnTarget&) = delete;
    OnTarget& operator=(const OnTarget&) = delete;
    bool Ok() const { return ok_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* before_;
    bool ok_;
};

}  // namespace

std::size_t ScaledPictureCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.file);
    for (const int v : {k.sourceWidth, k.sourceHeight, k.width, k.height, k.sourceBorder, k.drawnBorder})
        HashMix(h, static_cast<std::size_t>(v));
    return h;
}

ScaledPictureCache::Scaled ScaledPictureCache::Get(SDL_Renderer* renderer, const Source& source,
                                                   const Key& key, std::span<const Piece> pieces,
                                                   SDL_Color tint) {
    if (key.width <= 0 || key.height <= 0 || budget_ == 0) return {};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (seenOnce_.try_emplace(key, frame_).second) return {};
        Entry entry;
        SDL_Texture* from = MakeRoom(Pixels(key.width, key.height)) ? source() : nullptr;
        if (!from || !Make(renderer, from, key, pieces, entry)) return {};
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
    if (!entry.blended) {
        SDL_Texture* from = source();
        if (!from || !MakeWhole(renderer, from, key, pieces, entry)) return {};
    }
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
    const TexturePtr scaled = Scale(renderer, source, format, key, pieces);
    const OnTarget on(renderer, scaled.get());
    if (!scaled || !on.Ok()) {
        Log::Write("cannot keep the picture " + key.file + " scaled: " + SDL_GetError());
        return false;
    }
    const SDL_Rect middle = OpaqueMiddle(renderer, w, h);
    if (SDL_RectEmpty(&middle)) {
        entry.blended = Part(renderer, {0, 0, w, h}, format, blend);
        entry.scaled.blended = entry.blended.get();
        entry.bytes = Pixels(w, h);
        return entry.blended != nullptr;
    }
    entry.copied = Part(renderer, middle, kCopiedFormat, SDL_BLENDMODE_NONE);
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
        entry.rim[i] = Part(renderer, rim[i], format, blend);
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
    if (!MakeRoom(Pixels(key.width, key.height)) ||
        SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_GetTextureBlendMode(source, &blend) != 0)
        return false;
    const TexturePtr scaled = Scale(renderer, source, format, key, pieces);
    const OnTarget on(renderer, scaled.get());
    if (!scaled || !on.Ok()) return false;
    entry.blended = Part(renderer, {0, 0, key.width, key.height}, format, blend);
    if (!entry.blended) return false;
    entry.bytes += Pixels(key.width, key.height);
    bytes_ += Pixels(key.width, key.height);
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

TexturePtr ScaledPictureCache::Part(SDL_Renderer* renderer, const SDL_Rect& part, Uint32 as,
                                    SDL_BlendMode mode) {
    // Read from the render target straight into the new texture.
    TexturePtr t(SDL_CreateTexture(renderer, as, SDL_TEXTUREACCESS_STREAMING, part.w, part.h));
    void* out = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t.get(), nullptr, &out, &pitch) != 0) return TexturePtr();
    const bool ok = SDL_RenderReadPixels(renderer, &part, as, out, pitch) == 0;
    SDL_UnlockTexture(t.get());
    if (!ok) return TexturePtr();
    SDL_SetTextureBlendMode(t.get(), mode);
    return t;
}

TexturePtr ScaledPictureCache::Scale(SDL_Renderer* renderer, SDL_Texture* source, Uint32 format,
                                     const Key& key, std::span<const Piece> pieces) {
    TexturePtr target(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height));
    const OnTarget on(renderer, target.get());
    if (!target || !on.Ok()) return TexturePtr();
    // The pieces go in as they are; tint and blending are the caller's, when the result is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    bool drawn = true;
    for (const Piece& piece : pieces)
        drawn = drawn && SDL_RenderCopy(renderer, source, &piece.from, &piece.to) == 0;
    SDL_SetTextureBlendMode(source, blend);
    return drawn ? std::move(target) : TexturePtr();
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

void ScaledPictureCache::Shed() {
    std::erase_if(entries_, [this](const auto& e) {
        const bool left = e.second.lastUsed + 1 < frame_;
        if (left) bytes_ -= e.second.bytes;
        return left;
    });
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
