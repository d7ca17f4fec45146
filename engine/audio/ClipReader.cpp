/*
 * Finds the decoded block for a frame outside the current range, decoding into the older of two
 * slots when neither holds it.
 */
#include "engine/audio/ClipReader.h"

#include <string>

#include "engine/audio/ImaAdpcm.h"

namespace engine {

void ClipReader::Find(const AudioClip& clip, std::size_t frame) {
    const std::size_t block = frame / clip.FramesPerBlock();
    std::size_t slot = 0;
    while (slot < decoded_.size() && decoded_[slot].block != block)
        ++slot;
    if (slot == decoded_.size()) {
        slot = older_;
        Decoded& d = decoded_[slot];
        d.block = block;
        d.samples.clear();
        // The decoder checked every block when the clip was loaded.
        std::string unused;
        ImaAdpcm::DecodeBlock(clip.Block(block), clip.Channels(), d.samples, unused);
    }
    older_ = 1 - slot;
    // With 100 frames per block, frame 250 lies in block 2, and the range becomes 200 up to but
    // not including 300.
    from_ = block * clip.FramesPerBlock();
    to_ = from_ + clip.FramesPerBlock();
    current_ = slot;
}

}  // namespace engine
