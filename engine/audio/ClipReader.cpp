#include "engine/audio/ClipReader.h"

#include <string>

#include "engine/audio/ImaAdpcm.h"

namespace engine {

std::int16_t ClipReader::At(const AudioClip& clip, std::size_t frame, int channel) {
    if (!clip.InBlocks()) return clip.At(frame, channel);
    const std::size_t block = frame / clip.FramesPerBlock();
    const Decoded& d = BlockOf(clip, block);
    const std::size_t i =
        (frame - block * clip.FramesPerBlock()) * static_cast<std::size_t>(clip.Channels()) +
        static_cast<std::size_t>(channel);
    return i < d.samples.size() ? d.samples[i] : 0;
}

const ClipReader::Decoded& ClipReader::BlockOf(const AudioClip& clip, std::size_t block) {
    for (std::size_t slot = 0; slot < decoded_.size(); ++slot)
        if (decoded_[slot].block == block) {
            older_ = 1 - slot;
            return decoded_[slot];
        }
    Decoded& d = decoded_[older_];
    older_ = 1 - older_;
    d.block = block;
    d.samples.clear();
    // The decoder checked every block when the clip was loaded.
    std::string unused;
    ImaAdpcm::DecodeBlock(clip.Block(block), clip.Channels(), d.samples, unused);
    return d;
}

}  // namespace engine
