#pragma once
// Pictures drawn at another size than their texture's, scaled once into a texture of the drawn size and
// then copied pixel for pixel while picture and size stay the same. A software renderer scales on the
// processor, and doing that afresh for the wasteland and every frame picture was most of a drawn frame.
// A frame picture's nine slices are put together in one such texture. The pixels are the ones the
// renderer's own scaling gives: the pieces are scaled by the renderer itself, only into this texture.
//
// Most of a frame picture, and all of the wasteland, is opaque, and an opaque pixel blended over the
// screen is just that pixel, tinted: that middle is kept in the screen's own pixel format and copied
// rather than blended, for the same pixels at a fraction of the work; a tinted one is kept tinted, as the
// renderer tints it. Only the thin rim around the middle is kept for blending, in the source's pixel
// format; a picture with no opaque middle, or one drawn faded, is kept whole for blending.
//
// A size is kept only when it is drawn a second time, so a window growing in over a few frames does not
// fill the cache with sizes shown once. Memory is bounded: a texture not drawn for a while is dropped, and
// the whole cache keeps within a budget of bytes, the least recently drawn going first. What is not kept
// the caller scales as before.
#include <cstddef>
#include <cstdint>
#include <functional>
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
    // A kept picture as it is to be drawn with a tint; nothing is kept when both textures are null.
    struct Scaled {
        SDL_Texture* blended = nullptr;  // the whole, to blend with the tint
        SDL_Texture* copied = nullptr;   // or the opaque middle, not blended, already tinted
        SDL_Rect opaque{};               // where that middle lies in the picture
        // The rim around it, to blend with the tint: above, below, left and right of the middle.
        SDL_Texture* rim[4] = {};
        SDL_Rect rimAt[4] = {};
    };

    // Nothing is kept while the budget is 0.
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    // The picture's source texture, asked for only when something is to be made from it (a big one may
    // have been let go once its copy was kept); null when it cannot be had.
    using Source = std::function<SDL_Texture*()>;
    // The picture of `key.width` x `key.height` holding `pieces` of the source, to be drawn with `tint`;
    // made now if this size is drawn the second time, and not kept otherwise.
    Scaled Get(SDL_Renderer* renderer, const Source& source, const Key& key, std::span<const Piece> pieces,
               SDL_Color tint);
    // After a drawn frame: forgets what has not been drawn for a while, and what is over the budget.
    void EndFrame();
    // Forgets what was drawn neither in this frame nor in the last (a page or window left): room for a big
    // picture about to be loaded, which would otherwise be held beside them.
    void Shed();

    std::size_t Bytes() const { return bytes_; }
    std::size_t Size() const { return entries_.size(); }
    // How many pictures were scaled into the cache since it was made.
    std::size_t Scalings() const { return scalings_; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Tinted {
        Uint32 rgb = 0;
        TexturePtr copied;
    };
    struct Entry {
        TexturePtr blended;
        TexturePtr copied;
        TexturePtr rim[4];
        std::vector<Tinted> tinted;
        Scaled scaled;  // untinted
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    // Scales the pieces into a new entry; false when the renderer cannot.
    static bool Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key,
                     std::span<const Piece> pieces, Entry& entry);
    // The whole to blend, made now for an entry that had only its middle and rim.
    bool MakeWhole(SDL_Renderer* renderer, SDL_Texture* source, const Key& key, std::span<const Piece> pieces,
                   Entry& entry);
    // The opaque middle tinted as the renderer tints it; the untinted one when it cannot be kept.
    SDL_Texture* TintedMiddle(SDL_Renderer* renderer, Entry& entry, SDL_Color tint);
    // A part of the render target as a texture of `as` pixel format.
    static TexturePtr Part(SDL_Renderer* renderer, const SDL_Rect& part, Uint32 as, SDL_BlendMode mode);
    // A render target holding the pieces as the renderer scales them, in the source's `format`.
    static TexturePtr Scale(SDL_Renderer* renderer, SDL_Texture* source, Uint32 format, const Key& key,
                            std::span<const Piece> pieces);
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
