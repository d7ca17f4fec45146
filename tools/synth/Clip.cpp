#include "tools/synth/Clip.h"

#include <algorithm>
#include <cmath>

namespace synth {

Clip::Clip(int sampleRate, int channels, std::size_t frames)
    : sampleRate_(sampleRate), channels_(channels), samples_(frames * static_cast<std::size_t>(channels)) {}

Clip Clip::OfSeconds(int sampleRate, int channels, double seconds) {
    return Clip(sampleRate, channels, static_cast<std::size_t>(std::lround(seconds * sampleRate)));
}

std::size_t Clip::FrameAt(double seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate_));
}

float Clip::Peak() const {
    float peak = 0.0f;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    return peak;
}

void Clip::NormalizeTo(double peakDb) {
    const float peak = Peak();
    if (peak <= 0.0f) return;
    const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : samples_)
        s *= gain;
}

void Clip::FadeEdges(double inSeconds, double outSeconds) {
    const std::size_t frames = Frames();
    const std::size_t in = std::min(frames, FrameAt(inSeconds));
    const std::size_t out = std::min(frames, FrameAt(outSeconds));
    for (std::size_t f = 0; f < in; ++f)
        for (int c = 0; c < channels_; ++c)
            At(f, c) *= static_cast<float>(f) / static_cast<float>(in);
    for (std::size_t f = 0; f < out; ++f)
        for (int c = 0; c < channels_; ++c)
            At(frames - 1 - f, c) *= static_cast<float>(f) / static_cast<float>(out);
}

}  // namespace synth
