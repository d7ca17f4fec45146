/*
 * Keeps one player's playback time. Play sets the state, Advance moves the position on by each
 * frame's time, and reaching the end either wraps it or calls Stop.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
const ClassRegistrar<AudioPlayer> registrar("AudioPlayer");
// Frame times add up in binary fractions; half a second of 1/60 s frames must end the clip.
constexpr double kTimeEpsilon = 1e-9;
// Shared by all players, so no two Plays have the same id. It is a plain counter without a lock.
std::uint64_t lastVoiceId = 0;
}  // namespace

void AudioPlayer::Play() {
    playing_ = clip && clip->FrameCount() > 0;
    position_ = 0;
    // Advance compares against this, so the frame in which Play was called adds no time.
    startFrame_ = GetEngine().FrameCount();
    voiceId_ = ++lastVoiceId;
}

void AudioPlayer::Stop() {
    playing_ = false;
    position_ = 0;
}

float AudioPlayer::Gain() const {
    if (mute) return 0;
    const float own = std::clamp(volume, 0.0f, 1.0f);
    const AudioGroup* g = group.Get();
    return g ? own * g->Gain() : own;
}

void AudioPlayer::OnCreate() {
    if (playOnCreate) Play();
}

void AudioPlayer::OnDisable() {
    Stop();
}

void AudioPlayer::Advance(double dt) {
    if (!playing_ || GetEngine().FrameCount() <= startFrame_) return;
    // `clip` is a public field and may have been cleared or swapped since Play.
    if (!clip || clip->FrameCount() == 0) {
        Stop();
        return;
    }
    const double length = clip->Length();
    position_ += dt;
    if (position_ + kTimeEpsilon < length) return;
    if (!loop) {
        Stop();
        return;
    }
    // Several laps can pass in one long frame: at 1.2 s in a 0.5 s clip, two laps come off and 0.2
    // s is left. The epsilon can count a lap a hair early, and max keeps that from going negative.
    const double laps = std::floor((position_ + kTimeEpsilon) / length);
    position_ = std::max(0.0, position_ - laps * length);
}

void AudioPlayer::Describe(ClassDescription<AudioPlayer>& d) {
    d.Field("clip", &AudioPlayer::clip, Persist::No);
    d.Field("volume", &AudioPlayer::volume);
    d.Field("loop", &AudioPlayer::loop);
    d.Field("mute", &AudioPlayer::mute);
    d.Field("group", &AudioPlayer::group);
    d.Field("playOnCreate", &AudioPlayer::playOnCreate);
    d.Operation("Play", &AudioPlayer::Play);
    d.Operation("Stop", &AudioPlayer::Stop);
}

}  // namespace engine
