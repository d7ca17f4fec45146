#pragma once
// Pictures drawn at another size than their texture's, scaled once into a texture of the drawn size and
// then copied pixel for pixel while picture and size stay the same. A software renderer scales on the
// processor, and doing that afresh for the wasteland and every frame picture was most of a drawn frame.
// A frame picture's nine slices are put together in one such texture. The pixels are the ones the
// renderer's own scaling gives: the pieces are scaled by the renderer itself, only into this texture.
//
// Most of a frame picture, and all of the wasteland, is opaque, and an opaque pixel blended over the
// screen is just that pixel, tinted: that middle is kept in the screen's own pixel format and copied
// rather than blended, for the same pixels at a fraction of the work. Only the thin rim around it is kept
// for blending, in the source's pixel format; a picture with no opaque middle is kept whole for blending.
// A picture with an opaque middle drawn faded is scaled as before (nothing in the game fades one).
//
// A size is kept only when it is drawn a second time, so a window growing in over a few frames does not
// fill the cache with sizes shown once. Memory is bounded: a texture not drawn for a while is dropped, and
// the whole cache keeps within a budget of bytes, the least recently drawn going first. What is not kept
// the caller scales as before.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/SdlHandles.h"

namespace engine {

class ScaledPictureCache {
public:
    // A piece of the source texture and where it goes in the drawn picture, from its top-left corner.
    struct Piece {
        SDL_Rect from;
        SDL_Rect to;
    };
    // What decides the drawn pixels: the picture's file and its texture's size (an SVG is rasterized at
    // the size asked for), the drawn size and, for nine slices, the corner sizes in both.
    struct Key {
        std::string file;
        int sourceWidth = 0;
        int sourceHeight = 0;
        int width = 0;
        int height = 0;
        int sourceBorder = 0;
        int drawnBorder = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Scaled {
        SDL_Texture* blended = nullptr;  // the whole, to blend; null when it has an opaque middle
        SDL_Texture* copied = nullptr;   // the opaque middle, not blended
        SDL_Rect opaque{};               // where that middle lies in the picture
        // The rim around it, to blend: above, below, left and right of the middle; null where empty.
        SDL_Texture* rim[4] = {};
        SDL_Rect rimAt[4] = {};
    };

    // Nothing is kept while the budget is 0.
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    // The picture of `key.width` x `key.height` holding `pieces` of `source`, made now if this size is
    // drawn the second time; null when it is not kept.
    const Scaled* Get(SDL_Renderer* renderer, SDL_Texture* source, const Key& key,
                      std::span<const Piece> pieces);
    // After a drawn frame: forgets what has not been drawn for a while, and what is over the budget.
    void EndFrame();

    std::size_t Bytes() const { return bytes_; }
    std::size_t Size() const { return entries_.size(); }
    // How many pictures were scaled into the cache since it was made.
    std::size_t Scalings() const { return scalings_; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        TexturePtr blended;
        TexturePtr copied;
        TexturePtr rim[4];
        Scaled scaled;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    // Scales the pieces into a new entry; false when the renderer cannot.
    static bool Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key,
                     std::span<const Piece> pieces, Entry& entry);
    // The pieces scaled by the renderer, read back as pixels of the source's `format`.
    static bool Scale(SDL_Renderer* renderer, SDL_Texture* source, Uint32 format, const Key& key,
                      std::span<const Piece> pieces, std::vector<Uint32>& pixels);
    // Drops the least recently drawn entries not drawn this frame until `bytes` more fit; false when
    // they cannot.
    bool MakeRoom(std::size_t bytes);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<Key, std::uint64_t, KeyHash> seenOnce_;  // the frame it was drawn in
    std::size_t budget_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::size_t scalings_ = 0;
};

}  // namespace engine
