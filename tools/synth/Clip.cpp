/*
 * Measures and reshapes interleaved audio in place. Times in seconds become frame counts through
 * FrameAt, and levels in decibels become linear factors as 10^(dB/20), so -20 dB is 0.1. Trimming
 * shortens the sample vector, and Frames and Seconds follow because they are derived from its
 * size.
 */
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

double Clip::LoudestRmsDb(double windowSeconds) const {
    const std::size_t frames = Frames();
    const std::size_t window =
        std::clamp<std::size_t>(FrameAt(windowSeconds), 1, std::max<std::size_t>(frames, 1));
    // An empty clip leaves before the log; the clamp above has already made the window at least
    // one frame.
    if (frames == 0) return -INFINITY;
    double sum = 0;
    double loudest = 0;
    const auto energy = [&](std::size_t f) {
        double e = 0;
        for (int c = 0; c < channels_; ++c)
            e += static_cast<double>(At(f, c)) * At(f, c);
        return e / channels_;
    };
    for (std::size_t f = 0; f < frames; ++f) {
        sum += energy(f);
        // Sliding sum: the frame that leaves the window is subtracted, so the cost does not grow
        // with the window. With a window of 3, frame 3 drops frame 0, and the first full sum is at
        // frame 2.
        if (f >= window) sum -= energy(f - window);
        if (f + 1 >= window) loudest = std::max(loudest, sum);
    }
    return loudest > 0 ? 10 * std::log10(loudest / static_cast<double>(window)) : -INFINITY;
}

double Clip::LeadingSilence(double thresholdDb) const {
    const auto threshold = static_cast<float>(std::pow(10.0, thresholdDb / 20));
    // One loud channel is enough; dividing the sample index by the channel count gives its frame.
    for (std::size_t i = 0; i < samples_.size(); ++i)
        if (std::abs(samples_[i]) > threshold)
            return static_cast<double>(i / static_cast<std::size_t>(channels_)) / sampleRate_;
    return Seconds();
}

void Clip::TrimLeadingSilence(double thresholdDb) {
    // A clip that never passes the threshold reports its full length and ends up empty. The min
    // keeps the erase inside the vector.
    const std::size_t frames = std::min(Frames(), FrameAt(LeadingSilence(thresholdDb)));
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(frames * channels_));
}

void Clip::ApplyGainDb(double db) {
    const auto gain = static_cast<float>(std::pow(10.0, db / 20));
    for (float& s : samples_)
        s *= gain;
}

void Clip::LimitPeaks(double ceilingDb) {
    const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20));
    // tanh bends everything a little, not just the peaks: a sample right at the ceiling comes out
    // at about 0.76 of it, so loudness drops too.
    for (float& s : samples_)
        s = ceiling * std::tanh(s / ceiling);
}

void Clip::FadeEdges(double inSeconds, double outSeconds) {
    const std::size_t frames = Frames();
    const std::size_t in = std::min(frames, FrameAt(inSeconds));
    const std::size_t out = std::min(frames, FrameAt(outSeconds));
    // With 4 frames the gains are 0, 0.25, 0.5 and 0.75. A zero-length fade skips the loop and its
    // division.
    for (std::size_t f = 0; f < in; ++f)
        for (int c = 0; c < channels_; ++c)
            At(f, c) *= static_cast<float>(f) / static_cast<float>(in);
    for (std::size_t f = 0; f < out; ++f)
        for (int c = 0; c < channels_; ++c)
            At(frames - 1 - f, c) *= static_cast<float>(f) / static_cast<float>(out);
}

Clip Clip::Wrapped(std::size_t margin) const {
    const std::size_t frames = Frames();
    Clip out(sampleRate_, channels_, frames == 0 ? 0 : frames + 2 * margin);
    // Adding whole loops before subtracting the margin keeps the unsigned index from wrapping: 4
    // frames with margin 6 start at (0 + 8 - 6) % 4 = 2. An empty clip never gets here, so nothing
    // divides by zero.
    for (std::size_t i = 0; i < out.Frames(); ++i)
        for (int c = 0; c < channels_; ++c)
            out.At(i, c) = At((i + frames * (margin / frames + 1) - margin) % frames, c);
    return out;
}

}  // namespace synth
