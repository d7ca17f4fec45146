/*
 * Adds reverberation by feeding a mono mix of the clip through two networks, whose outputs go to
 * the first two channels. In each network the combs run side by side and are summed, then the
 * diffusers run in series. Delay contents live in the object and carry over from one run to the
 * next, which ApplyToLoop depends on.
 */
#include "tools/synth/Reverb.h"

namespace synth {

namespace {

// Delay lengths at 44.1 kHz, chosen mutually prime so the echoes never pile up on one beat.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kDiffusers = {556, 441, 341, 225};
constexpr int kSpread = 23;  // the right channel's delays are a little longer: width without a hole

constexpr float kInputGain = 0.015f;
constexpr float kDiffusion = 0.5f;

}  // namespace

// Feedback spans 0.7 to 0.98 for sizes 0 to 1, staying below 1 so the echoes die away.
Reverb::Reverb(int sampleRate, double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damping_(static_cast<float>(0.4 * damping)) {
    const double scale = sampleRate / 44100.0;
    for (std::size_t n = 0; n < networks_.size(); ++n) {
        const auto stretch = [&](int length) {
            // At 22050 Hz the second network's first comb is (1116 + 23) * 0.5, cut to 569 frames.
            return static_cast<std::size_t>((length + static_cast<int>(n) * kSpread) * scale);
        };
        for (int length : kCombs)
            networks_[n].combs.push_back({std::vector<float>(stretch(length))});
        for (int length : kDiffusers)
            networks_[n].diffusers.push_back({std::vector<float>(stretch(length))});
    }
}

float Reverb::Network::Process(float x, float feedback, float damping) {
    float out = 0.0f;
    for (Delay& d : combs) {
        const float delayed = d.buffer[d.pos];
        // A one-pole low-pass inside the feedback path: each trip round loses more treble, so the
        // tail darkens as it fades.
        d.store = delayed * (1.0f - damping) + d.store * damping;
        d.buffer[d.pos] = x + d.store * feedback;
        d.pos = (d.pos + 1) % d.buffer.size();
        out += delayed;
    }
    for (Delay& d : diffusers) {
        // Reading before overwriting makes the delay exactly one buffer long.
        const float delayed = d.buffer[d.pos];
        d.buffer[d.pos] = out + delayed * kDiffusion;
        d.pos = (d.pos + 1) % d.buffer.size();
        out = delayed - out;
    }
    return out;
}

void Reverb::Run(Clip& clip, float wet, bool keep) {
    const int channels = clip.Channels();
    for (std::size_t f = 0; f < clip.Frames(); ++f) {
        float in = 0.0f;
        for (int c = 0; c < channels; ++c)
            in += clip.At(f, c);
        in *= kInputGain / static_cast<float>(channels);
        for (std::size_t n = 0; n < networks_.size(); ++n) {
            const float out = networks_[n].Process(in, feedback_, damping_);
            // Without keep only the delays fill up and the clip stays untouched. For a mono clip
            // the second network's output is dropped.
            if (keep && static_cast<int>(n) < channels) clip.At(f, static_cast<int>(n)) += wet * out;
        }
    }
}

void Reverb::ApplyTo(Clip& clip, float wet) {
    Run(clip, wet, true);
}

void Reverb::ApplyToLoop(Clip& clip, float wet) {
    // This pass must come first and leave the clip dry, or the second would reverberate its own
    // echoes.
    Run(clip, wet, false);
    Run(clip, wet, true);
}

}  // namespace synth
