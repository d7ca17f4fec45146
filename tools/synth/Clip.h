#pragma once
// A block of audio in memory: interleaved float frames, nominally within -1..1.
#include <cstddef>
#include <vector>

namespace synth {

class Clip {
public:
    Clip(int sampleRate, int channels, std::size_t frames);
    static Clip OfSeconds(int sampleRate, int channels, double seconds);

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate_; }
    // The frame nearest to a time, which may lie past the end.
    std::size_t FrameAt(double seconds) const;

    float& At(std::size_t frame, int channel) { return samples_[frame * channels_ + channel]; }
    float At(std::size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }
    const std::vector<float>& Samples() const { return samples_; }

    float Peak() const;
    // How loud the clip sounds where it is loudest: the highest RMS level (dBFS) over any stretch of
    // `windowSeconds` (the whole clip when it is shorter); -inf for silence.
    double LoudestRmsDb(double windowSeconds) const;
    // Seconds before the first sample louder than `thresholdDb` dBFS.
    double LeadingSilence(double thresholdDb) const;
    // Drops the quiet frames before the first sample louder than `thresholdDb`.
    void TrimLeadingSilence(double thresholdDb);
    void ApplyGainDb(double db);
    // Rounds peaks off smoothly so that no sample goes past `ceilingDb`.
    void LimitPeaks(double ceilingDb);
    // Short linear fades, so a one-shot starts and ends in silence without a click.
    void FadeEdges(double inSeconds, double outSeconds);
    // A loop with `margin` frames of its own end before it and of its start after it (repeated if the
    // loop is shorter): an encoder whose blocks overlap then meets the join as it sounds.
    Clip Wrapped(std::size_t margin) const;

private:
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace synth
