#pragma once
// The software mixer a sound device pulls from. The main thread hands it the playing voices once per
// frame; the audio thread mixes them to interleaved stereo at the device's rate (linear interpolation,
// clamped to 16 bits). Each voice keeps its own sample cursor between frames, so the output does not
// jump when the frame clock and the device clock drift apart; a voice it has not seen starts at the
// position the frame reported.
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioMixer {
public:
    // Main thread: the voices to play from now on; voices left out stop.
    void SetVoices(std::vector<AudioVoice> voices);

    // Audio thread: fills `stereoOut` (left, right, left, ...) with the next stretch of sound.
    void Mix(std::span<std::int16_t> stereoOut, int sampleRate);

private:
    struct Playing {
        AudioVoice voice;
        double cursor = 0;  // in frames of the clip
        float gain = 1;     // reached at the end of the last mix; ramps to voice.gain in the next
        bool ended = false;
    };

    void TakePending();

    std::mutex mutex_;
    std::optional<std::vector<AudioVoice>> pending_;  // guarded by mutex_
    std::vector<Playing> playing_;                    // audio thread only
    std::vector<float> mixBuffer_;                    // audio thread only
};

}  // namespace engine
