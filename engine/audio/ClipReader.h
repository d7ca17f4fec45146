#pragma once
// Reads the samples of a clip for one playing voice. A clip kept in ADPCM blocks is decoded here a
// block at a time; the last two blocks read stay decoded, so reading across a block's end (or a loop's)
// decodes each block once.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PageAllocator.h"

namespace engine {

class ClipReader {
public:
    // Sample of one channel at one frame of `clip` (always the same clip); the frame must be in it.
    std::int16_t At(const AudioClip& clip, std::size_t frame, int channel);

private:
    struct Decoded {
        std::size_t block = kNone;
        ClipSamples samples;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    const Decoded& BlockOf(const AudioClip& clip, std::size_t block);

    std::array<Decoded, 2> decoded_;
    std::size_t older_ = 0;  // the slot to decode into next
};

}  // namespace engine
