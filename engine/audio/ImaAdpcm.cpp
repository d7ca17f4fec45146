/*
 * Turns 16-bit samples into 4-bit codes and back, block by block. Step is the one place where a
 * code becomes a sample: DecodeBlock calls it for each code, and Encode reaches it through
 * Nearest, so both directions move a channel's state alike. That state, the last sample and the
 * step index, must see a channel's codes in playing order, because each code is a change relative
 * to what came before. FramesPerBlock gives the block geometry that callers and Encode rely on.
 */
#include "engine/audio/ImaAdpcm.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// Indexed by a channel's step index, so the index must stay within 0 to 88; DecodeBlock checks the
// one it reads and Step clamps the one it leaves.
constexpr std::array<int, ImaAdpcm::kMaxStepIndex + 1> kSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// How the step index moves after a code, by the code's magnitude.
constexpr std::array<int, 8> kIndexMoves = {-1, -1, -1, -1, 2, 4, 6, 8};

// Two codes a byte: 4 bytes give 8 samples.
constexpr int kSamplesPerGroup = static_cast<int>(ImaAdpcm::kGroupBytes) * 2;

}  // namespace

std::size_t ImaAdpcm::FramesPerBlock(std::size_t blockAlign, int channels) {
    if (channels < 1) return 0;
    const std::size_t header = kHeaderBytes * static_cast<std::size_t>(channels);
    const std::size_t turn = kGroupBytes * static_cast<std::size_t>(channels);
    // The size must be the headers plus a whole number of turns, at least one. The first test also
    // keeps the unsigned subtraction from wrapping.
    if (blockAlign <= header || (blockAlign - header) % turn != 0) return 0;
    // The 1 is the frame held in the headers. For 1024 bytes and one channel: (1024 - 4) / 4 = 255
    // turns, so 1 + 255 * 8 = 2041 frames.
    return 1 + (blockAlign - header) / turn * kSamplesPerGroup;
}

std::int16_t ImaAdpcm::Step(Channel& channel, unsigned code) {
    const int step = kSteps[static_cast<std::size_t>(channel.stepIndex)];
    // The low three bits add the step, its half and its quarter to a fixed eighth, and bit 8 is
    // the sign. With step 7, code 7 gives 0 + 7 + 3 + 1 = 11 and code 15 gives -11.
    int difference = step >> 3;
    if (code & 4u) difference += step;
    if (code & 2u) difference += step >> 1;
    if (code & 1u) difference += step >> 2;
    channel.sample += (code & 8u) ? -difference : difference;
    // Clamped in the state too, not just in the result, so the next code starts from the sample
    // that was really output.
    channel.sample = std::clamp<int>(channel.sample, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max());
    channel.stepIndex = std::clamp(channel.stepIndex + kIndexMoves[code & 7u], 0, kMaxStepIndex);
    return static_cast<std::int16_t>(channel.sample);
}

unsigned ImaAdpcm::Nearest(Channel& channel, int target) {
    unsigned best = 0;
    Channel bestState;
    int bestError = std::numeric_limits<int>::max();
    // Each code is tried on a copy of the state, and the winner's copy becomes the channel's
    // state. On a tie the lowest code stays, since only a smaller error replaces it.
    for (unsigned code = 0; code < 16; ++code) {
        Channel trial = channel;
        const int error = std::abs(Step(trial, code) - target);
        if (error < bestError) {
            best = code;
            bestState = trial;
            bestError = error;
        }
    }
    channel = bestState;
    return best;
}

bool ImaAdpcm::DecodeBlock(std::span<const unsigned char> block, int channels, ClipSamples& samples,
                           std::string& whyNot) {
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t header = kHeaderBytes * width;
    // A stray tail shorter than the headers holds no whole frame.
    if (block.size() < header) return true;
    std::vector<Channel> state(width);
    const std::size_t first = samples.size();
    for (std::size_t c = 0; c < width; ++c) {
        const auto* h = block.data() + c * kHeaderBytes;
        // The cast restores the sign: bytes FF FF make 65535, which becomes -1.
        state[c].sample = static_cast<std::int16_t>(h[0] | h[1] << 8);
        state[c].stepIndex = h[2];
        if (state[c].stepIndex > kMaxStepIndex) {
            whyNot = "bad ADPCM step index " + std::to_string(state[c].stepIndex);
            // Takes back the header samples already appended, so a refused block leaves the output
            // as it was.
            samples.resize(first);
            return false;
        }
        samples.push_back(static_cast<std::int16_t>(state[c].sample));
    }
    const std::size_t turn = kGroupBytes * width;
    // Division drops an incomplete turn at the end; a block of headers alone gives zero turns and
    // one frame.
    const std::size_t turns = (block.size() - header) / turn;
    samples.resize(first + (1 + turns * kSamplesPerGroup) * width);
    for (std::size_t t = 0; t < turns; ++t)
        for (std::size_t c = 0; c < width; ++c) {
            const auto* group = block.data() + header + t * turn + c * kGroupBytes;
            for (std::size_t i = 0; i < static_cast<std::size_t>(kSamplesPerGroup); ++i) {
                const unsigned code = (i & 1u) ? group[i / 2] >> 4 : group[i / 2] & 0x0Fu;
                const std::size_t frame = 1 + t * kSamplesPerGroup + i;
                // Groups alternate by channel in the block but frames interleave in the output, so
                // each sample goes straight to its slot. In stereo, sample 0 of the first turn's
                // right channel is frame 1, at offset 1 * 2 + 1 = 3.
                samples[first + frame * width + c] = Step(state[c], code);
            }
        }
    return true;
}

std::vector<unsigned char> ImaAdpcm::Encode(std::span<const std::int16_t> samples, int channels,
                                            std::size_t blockAlign) {
    std::vector<unsigned char> out;
    const std::size_t perBlock = FramesPerBlock(blockAlign, channels);
    const auto width = static_cast<std::size_t>(channels);
    if (perBlock == 0 || samples.size() < width) return out;
    const std::size_t frames = samples.size() / width;
    // Past the end it repeats the last frame, which fills the unused codes of the final turn.
    const auto at = [&](std::size_t frame, std::size_t c) {
        return samples[std::min(frame, frames - 1) * width + c];
    };
    std::vector<Channel> state(width);
    for (std::size_t start = 0; start < frames; start += perBlock) {
        const std::size_t count = std::min(perBlock, frames - start);
        for (std::size_t c = 0; c < width; ++c) {
            // The sample restarts exactly at each block, while the step index carries over from
            // the block before, so the new block begins with a step suited to the sound.
            state[c].sample = at(start, c);
            const auto first = static_cast<std::uint16_t>(state[c].sample);
            out.insert(out.end(),
                       {static_cast<unsigned char>(first & 0xFFu), static_cast<unsigned char>(first >> 8),
                        static_cast<unsigned char>(state[c].stepIndex), 0});
        }
        // Rounds up the frames after the header to whole turns: 10 frames leave 9, and (9 + 7) / 8
        // = 2 turns; a single frame needs none.
        const std::size_t turns = (count - 1 + kSamplesPerGroup - 1) / kSamplesPerGroup;
        for (std::size_t t = 0; t < turns; ++t)
            for (std::size_t c = 0; c < width; ++c)
                for (std::size_t i = 0; i < static_cast<std::size_t>(kSamplesPerGroup); i += 2) {
                    const std::size_t frame = start + 1 + t * kSamplesPerGroup + i;
                    // The low code must be found before the high one, since each search moves the
                    // channel's state on.
                    const unsigned low = Nearest(state[c], at(frame, c));
                    const unsigned high = Nearest(state[c], at(frame + 1, c));
                    out.push_back(static_cast<unsigned char>(low | high << 4));
                }
    }
    return out;
}

}  // namespace engine
