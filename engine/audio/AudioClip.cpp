/*
 * Builds clips in a shape the readers can rely on, and saves a clip in scene files as its name,
 * from which ClipSource::LoadClip gets it back.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/ClipSource.h"
#include "engine/reflect/AssetPathCodec.h"

namespace engine {

// Rate and channel count are raised to at least 1, because FrameCount and Length divide by them.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, ClipSamples samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::max(channels, 1)),
      samples_(std::move(samples)) {
    // Seven samples in two channels become six, so every frame is whole.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, const std::vector<std::int16_t>& samples)
    : AudioClip(std::move(name), sampleRate, channels, ClipSamples(samples.begin(), samples.end())) {}

OrderedJson FieldCodec<AudioClipRef>::Write(const AudioClipRef& clip) {
    return clip ? OrderedJson(clip->Name()) : nullptr;
}

bool FieldCodec<AudioClipRef>::Read(const Json& j, AudioClipRef& out, const ReadContext& ctx) {
    return AssetPathCodec::Read(j, out, ctx, "clip", ctx.clips, &ClipSource::LoadClip);
}

}  // namespace engine
