#pragma once
// A decoded sound: 16-bit signed samples, interleaved by channel. Clips are shared by the players and
// the mixer and never change once loaded, so the audio thread may read one while the game drops it.
// A long clip (music) may instead be kept as the IMA ADPCM blocks it came in, a quarter of its decoded
// size, and decoded a block at a time as it plays (ClipReader).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PageAllocator.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

class AudioClip {
public:
    // `samples` holds frames × channels values; a trailing partial frame is dropped.
    AudioClip(std::string name, int sampleRate, int channels, ClipSamples samples);
    AudioClip(std::string name, int sampleRate, int channels, const std::vector<std::int16_t>& samples);
    // Blocks the decoder has checked: every one but the last whole, and `frames` of them in all.
    struct AdpcmBlocks {
        std::vector<unsigned char> bytes;
        std::size_t blockAlign = 0;
        std::size_t framesPerBlock = 0;
        std::size_t frames = 0;
    };
    AudioClip(std::string name, int sampleRate, int channels, AdpcmBlocks blocks);

    // The asset path it was asked for.
    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t FrameCount() const;
    // Empty for a clip kept in blocks.
    std::span<const std::int16_t> Samples() const { return samples_; }
    bool InBlocks() const { return blocks_.framesPerBlock > 0; }
    std::size_t FramesPerBlock() const { return blocks_.framesPerBlock; }
    // The bytes of one block, for a clip kept in blocks.
    std::span<const unsigned char> Block(std::size_t index) const;
    // Sample of one channel at one frame of a clip not kept in blocks; no bounds check.
    std::int16_t At(std::size_t frame, int channel) const {
        return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
    }

    // In seconds.
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    ClipSamples samples_;
    AdpcmBlocks blocks_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// In scene files a clip is its asset path (loaded while the scene loads), or null.
template <>
struct FieldCodec<AudioClipRef> {
    static OrderedJson Write(const AudioClipRef& clip);
    static bool Read(const Json& j, AudioClipRef& out, const ReadContext& ctx);
    static void Copy(const AudioClipRef& from, AudioClipRef& to, const CopyContext&) { to = from; }
};

}  // namespace engine
