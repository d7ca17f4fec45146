#pragma once
// Plays one clip. Playback keeps time on the frame clock (the audio system advances it after every
// frame), so the game and the tests see what plays and when it ends without any sound device; the
// device, when there is one, mixes a copy of the playing voices.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"

namespace engine {

class AudioPlayer : public Component {
public:
    AudioClipRef clip;  // not saved: clips are loaded at run time
    float volume = 1;   // 0..1
    bool loop = false;
    bool mute = false;
    Ref<AudioGroup> group;  // empty: plays at its own volume
    bool playOnCreate = false;

    // Starts the clip from its beginning (again, if it was playing); without a clip, or with an empty
    // one, nothing plays.
    void Play();
    // Stops and rewinds.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    double Position() const { return position_; }

    // volume × the group's volume, both clamped to 0..1; 0 when this player or its group is muted.
    float Gain() const;

    void OnCreate() override;
    // A player that is switched off or destroyed stops.
    void OnDisable() override;

    static void Describe(ClassDescription<AudioPlayer>& d);

private:
    friend class AudioSystem;

    // One frame of playback: ends a clip that reached its length, wraps a looping one. A player
    // started during this frame begins to move on the next one.
    void Advance(double dt);

    bool playing_ = false;
    double position_ = 0;
    std::int64_t startFrame_ = 0;
    std::uint64_t voiceId_ = 0;  // new for every Play, so the mixer knows a restart
};

}  // namespace engine
