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

// The opaque middle is kept in the format of the screens the game draws on, so copying it is a copy of
// memory; on another screen it is still the same pixels.
constexpr Uint32 kCopiedFormat = SDL_PIXELFORMAT_ARGB8888;

// The largest rectangle, equally far from every edge, whose pixels (ARGB) are all opaque.
SDL_Rect OpaqueMiddle(const std::vector<Uint32>& pixels, int width, int height) {
    // Every pixel short of opaque pushes the rectangle's edges past it.
    int inset = 0;
    for (int y = 0; y < height; ++y) {
        const Uint32* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x)
            if (row[x] >> 24 != 0xFF)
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

const ScaledPictureCache::Scaled* ScaledPictureCache::Get(SDL_Renderer* renderer, SDL_Texture* source,
                                                          const Key& key, std::span<const Piece> pieces) {
    if (key.width <= 0 || key.height <= 0 || budget_ == 0) return nullptr;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (seenOnce_.try_emplace(key, frame_).second) return nullptr;
        // At most twice the whole: the picture and its opaque middle.
        const std::size_t most =
            2 * static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * kBytesPerPixel;
        Entry entry;
        if (!MakeRoom(most) || !Make(renderer, source, key, pieces, entry)) return nullptr;
        seenOnce_.erase(key);
        ++scalings_;
        bytes_ += entry.bytes;
        it = entries_.emplace(key, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second.scaled;
}

bool ScaledPictureCache::Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key,
                              std::span<const Piece> pieces, Entry& entry) {
    // The source's own pixel format, so that blending it over the screen goes as the source's would.
    Uint32 format = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_GetTextureBlendMode(source, &blend) != 0)
        return false;
    const int w = key.width;
    const int h = key.height;
    entry.blended.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!entry.blended) {
        Log::Write("cannot keep the picture " + key.file + " scaled: " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(entry.blended.get(), blend);
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    bool drawn = SDL_SetRenderTarget(renderer, entry.blended.get()) == 0;
    // The pieces go in as they are; tint and blending are the caller's, when the result is drawn.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    for (const Piece& piece : pieces)
        drawn = drawn && SDL_RenderCopy(renderer, source, &piece.from, &piece.to) == 0;
    SDL_SetTextureBlendMode(source, blend);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int pitch = w * static_cast<int>(sizeof(Uint32));
    drawn = drawn && SDL_RenderReadPixels(renderer, nullptr, kCopiedFormat, pixels.data(), pitch) == 0;
    SDL_SetRenderTarget(renderer, screen);
    if (!drawn) {
        Log::Write("cannot keep the picture " + key.file + " scaled: " + SDL_GetError());
        return false;
    }
    const SDL_Rect middle = OpaqueMiddle(pixels, w, h);
    if (!SDL_RectEmpty(&middle))
        entry.copied.reset(
            SDL_CreateTexture(renderer, kCopiedFormat, SDL_TEXTUREACCESS_STATIC, middle.w, middle.h));
    if (entry.copied) {
        SDL_SetTextureBlendMode(entry.copied.get(), SDL_BLENDMODE_NONE);
        SDL_UpdateTexture(entry.copied.get(), nullptr,
                          pixels.data() + static_cast<std::ptrdiff_t>(middle.y) * w + middle.x, pitch);
        if (middle.w == w && middle.h == h) entry.blended.reset();
    }
    const SDL_Rect opaque = entry.copied ? middle : SDL_Rect{};
    entry.scaled = {entry.blended.get(), entry.copied.get(), opaque};
    const std::size_t pixelCount =
        (entry.blended ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : 0) +
        static_cast<std::size_t>(opaque.w) * static_cast<std::size_t>(opaque.h);
    entry.bytes = pixelCount * kBytesPerPixel;
    return true;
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
