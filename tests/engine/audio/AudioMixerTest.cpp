// The software mixer on small synthetic clips, mixed the way the device's callback pulls.
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

AudioClipRef Clip(int rate, int channels, std::vector<std::int16_t> samples) {
    return std::make_shared<const AudioClip>("Sounds/synthetic", rate, channels, std::move(samples));
}

// The position is in seconds: 0.02 in a clip of rate 100 is frame 2.
AudioVoice Voice(std::uint64_t id, AudioClipRef clip, float gain = 1, bool loop = false,
                 double position = 0) {
    return AudioVoice{id, std::move(clip), position, gain, loop};
}

std::vector<std::int16_t> Mix(AudioMixer& mixer, std::size_t frames, int rate) {
    // Two samples per frame, prefilled with 123 so that a mixer which leaves the buffer alone
    // during silence, or adds to what is there, fails the comparison.
    std::vector<std::int16_t> out(frames * 2, 123);
    mixer.Mix(out, rate);
    return out;
}

TEST(AudioMixer, MixesVoicesToStereoWithGainAndClamping) {
    const auto mono = Clip(100, 1, {1000, 1000, 1000, 1000});
    const auto stereo = Clip(100, 2, {1000, -2000, 1000, -2000, 1000, -2000, 1000, -2000});
    const auto loud = Clip(100, 1, {30000, -30000, 30000, -30000});
    // Clips and output both run at 100, so samples pass through without interpolation. For the
    // added voices the left side is 1000 + 1000 * 0.5 = 1500 and the right 1000 - 2000 * 0.5 = 0;
    // the two loud ones reach 60000 and -60000 and are held at the 16-bit limits.
    const struct {
        const char* what;
        std::vector<AudioVoice> voices;
        std::vector<std::int16_t> out;  // two frames
    } cases[] = {
        {"silence", {}, {0, 0, 0, 0}},
        {"mono to both sides", {Voice(1, mono, 0.5f)}, {500, 500, 500, 500}},
        {"stereo keeps its sides", {Voice(1, stereo)}, {1000, -2000, 1000, -2000}},
        {"voices add up", {Voice(1, mono), Voice(2, stereo, 0.5f)}, {1500, 0, 1500, 0}},
        {"muted", {Voice(1, mono, 0)}, {0, 0, 0, 0}},
        {"clamped", {Voice(1, loud), Voice(2, loud)}, {32767, 32767, -32768, -32768}},
    };
    for (const auto& c : cases) {
        // A new mixer for each case, because voice 1 would otherwise keep its cursor from the case
        // before.
        AudioMixer mixer;
        mixer.SetVoices(c.voices);
        EXPECT_EQ(Mix(mixer, 2, 100), c.out) << c.what;
    }
}

TEST(AudioMixer, ResamplesByLinearInterpolation) {
    const auto ramp = Clip(100, 1, {0, 1000, 2000, 3000});
    AudioMixer up;
    up.SetVoices({Voice(1, ramp)});
    // At twice the clip's rate every second output frame falls halfway; past the last frame it holds.
    EXPECT_EQ(Mix(up, 8, 200), (std::vector<std::int16_t>{0, 0, 500, 500, 1000, 1000, 1500, 1500, 2000, 2000,
                                                          2500, 2500, 3000, 3000, 3000, 3000}));
    AudioMixer down;
    down.SetVoices({Voice(1, ramp)});
    // At half the clip's rate each output frame steps two clip frames: 0 and 2 are heard, and 4 is
    // past the end, so the voice falls silent.
    EXPECT_EQ(Mix(down, 3, 50), (std::vector<std::int16_t>{0, 0, 2000, 2000, 0, 0}));
}

TEST(AudioMixer, VoicesEndLoopAndKeepTheirPlaceAcrossFrames) {
    const auto clip = Clip(100, 1, {100, 200, 300});
    auto left = [](const std::vector<std::int16_t>& out) {
        std::vector<std::int16_t> l;
        for (std::size_t i = 0; i < out.size(); i += 2)
            l.push_back(out[i]);
        return l;
    };
    using Samples = std::vector<std::int16_t>;

    AudioMixer once;
    once.SetVoices({Voice(1, clip)});
    EXPECT_EQ(left(Mix(once, 5, 100)), (Samples{100, 200, 300, 0, 0}));
    once.SetVoices({Voice(1, clip)});  // the frame still reports it: it stays ended
    EXPECT_EQ(left(Mix(once, 2, 100)), (Samples{0, 0}));

    AudioMixer looping;
    looping.SetVoices({Voice(1, clip, 1, true)});
    EXPECT_EQ(left(Mix(looping, 2, 100)), (Samples{100, 200}));
    // The next frame's copy says 0.01 s; the mixer goes on from its own cursor.
    looping.SetVoices({Voice(1, clip, 1, true, 0.01)});
    // Two frames were already played, so the cursor stands at 300 and then wraps; starting from
    // 0.01 s would have given 200 first.
    EXPECT_EQ(left(Mix(looping, 4, 100)), (Samples{300, 100, 200, 300}));
    // A new Play is a new voice and starts where the frame says.
    looping.SetVoices({Voice(2, clip, 1, true, 0.02)});
    EXPECT_EQ(left(Mix(looping, 2, 100)), (Samples{300, 100}));
    looping.SetVoices({});
    // A voice left out of the list stops, even a looping one.
    EXPECT_EQ(left(Mix(looping, 2, 100)), (Samples{0, 0}));
}

TEST(AudioMixer, GainChangesRampOverOneStretch) {
    AudioMixer mixer;
    const auto clip = Clip(100, 1, std::vector<std::int16_t>(16, 1000));
    mixer.SetVoices({Voice(1, clip, 1, true)});
    // The output is dropped: this stretch gets the voice playing at gain 1, so that the next one
    // has a gain to ramp down from.
    Mix(mixer, 4, 100);
    mixer.SetVoices({Voice(1, clip, 0, true)});
    const auto out = Mix(mixer, 4, 100);
    // The gain falls from 1 to 0 across the four frames, with a quarter gone by the first: 1000 *
    // 0.75 = 750. Index 6 is the left side of the fourth frame, where the ramp has arrived at 0.
    EXPECT_EQ(out[0], 750);
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(Mix(mixer, 4, 100)[0], 0);
}

}  // namespace
