#pragma once
// Reads the samples of a clip for one playing voice. A clip kept in ADPCM blocks is decoded here a
// block at a time; the last two blocks read stay decoded, so reading across a block's end (or a loop's)
// decodes each block once, and a read inside the block read last costs a comparison.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PageAllocator.h"

namespace engine {

class ClipReader {
public:
    // Sample of one channel at one frame of `clip` (always the same clip); the frame must be in it.
    std::int16_t At(const AudioClip& clip, std::size_t frame, int channel) {
        if (!clip.InBlocks()) return clip.At(frame, channel);
        if (frame < from_ || frame >= to_) Find(clip, frame);
        const std::size_t i =
            (frame - from_) * static_cast<std::size_t>(clip.Channels()) + static_cast<std::size_t>(channel);
        const ClipSamples& samples = decoded_[current_].samples;
        return i < samples.size() ? samples[i] : std::int16_t{0};
    }

private:
    struct Decoded {
        std::size_t block = kNone;
        ClipSamples samples;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Makes the block holding `frame` the current one, decoding it unless it is one of the two kept.
    void Find(const AudioClip& clip, std::size_t frame);

    std::array<Decoded, 2> decoded_;
    std::size_t older_ = 0;  // the slot to decode into next
    // The current block's frames, and its slot: a slot, not a pointer, as the mixer moves its voices'
    // readers whenever it is handed the voices again.
    std::size_t from_ = 0;
    std::size_t to_ = 0;
    std::size_t current_ = 0;
};

}  // namespace engine
