#pragma once
// IMA ADPCM as WAV files carry it (format tag 0x11): four bits a sample, a quarter of 16-bit PCM. The
// samples come in blocks; each block starts, for every channel, with a header that holds its first
// sample and step index, so a block decodes on its own and a damaged one cannot spill into the next.
// After the headers the channels take turns, 4 bytes (8 samples) each, low nibble first.
// The synthesizer encodes with the same steps the game decodes with, so what it measures is what plays.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PageAllocator.h"

namespace engine {

class ImaAdpcm {
public:
    static constexpr std::uint16_t kFormatTag = 0x11;
    static constexpr int kBits = 4;
    static constexpr int kMaxStepIndex = 88;
    // Per channel: the first sample (16 bits), the step index and a reserved byte.
    static constexpr std::size_t kHeaderBytes = 4;
    // Per channel and turn: 4 bytes, 8 samples.
    static constexpr std::size_t kGroupBytes = 4;

    // One channel's running state.
    struct Channel {
        int sample = 0;
        int stepIndex = 0;
    };

    // Frames a whole block of `blockAlign` bytes holds, or 0 when no block can be that size.
    static std::size_t FramesPerBlock(std::size_t blockAlign, int channels);

    // Appends the frames of one block (whole or, the last of a file, cut short after a header and whole
    // turns) to `samples`, interleaved. False, with the reason, for a header out of range.
    static bool DecodeBlock(std::span<const unsigned char> block, int channels, ClipSamples& samples,
                            std::string& whyNot);

    // Encodes interleaved samples into blocks of `blockAlign` bytes; the last block is cut after the
    // turn that holds the last frame, its unused codes holding the last sample.
    static std::vector<unsigned char> Encode(std::span<const std::int16_t> samples, int channels,
                                             std::size_t blockAlign);

    // The next sample from one 4-bit code; the state moves on.
    static std::int16_t Step(Channel& channel, unsigned code);
    // The code whose sample comes nearest to `target`; the state moves on as Step would.
    static unsigned Nearest(Channel& channel, int target);
};

}  // namespace engine
