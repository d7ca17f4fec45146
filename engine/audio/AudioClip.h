#pragma once
// A decoded sound: 16-bit signed samples, interleaved by channel. Clips are shared by the players and
// the mixer and never change once loaded, so the audio thread may read one while the game drops it.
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

    // The asset path it was asked for.
    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    std::span<const std::int16_t> Samples() const { return samples_; }
    // Sample of one channel at one frame; no bounds check.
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
