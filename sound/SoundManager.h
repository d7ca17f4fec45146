#pragma once
// Named sounds and music, loaded on demand in the background; nothing is preloaded or cached here.
// Any code plays through the static operations, which reach the scene's one manager. Each sound gets a
// short-lived player of its own, so sounds never cut each other off; a new music cross-fades from the
// old one. The volumes and mute switches are process-wide; the volumes go back to 1 with every new
// manager, the mute switches last until the program ends.
#include <string>

#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/ClipRequest.h"
#include "engine/core/Component.h"
#include "engine/core/FrameTask.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"

class SoundManager : public engine::Component {
public:
    std::string mainFolder = "GameSounds";
    std::string soundFolder = "Sounds";
    std::string musicFolder = "Music";
    float fadeSpeed = 3;  // per second
    engine::Ref<engine::AudioGroup> musicGroup;
    engine::Ref<engine::AudioGroup> soundGroup;

    static engine::Ref<SoundManager> _instance;
    static engine::Ref<engine::AudioPlayer> last;     // the music fading out
    static engine::Ref<engine::AudioPlayer> current;  // the music playing or fading in
    static float musicVolume;
    static float soundVolume;
    static bool muteMusic;
    static bool muteSound;

    // Each returns at once; the sound or music starts once its clip has loaded.
    static void PlaySound(const std::string& name);
    static void PlayMusic(const std::string& name, bool loop);
    // The volume and mute switch of sounds apply to sounds that start afterwards; those of music
    // reach the current music at once, never the one fading out.
    static void SoundVolume(float volume);
    static void MusicVolume(float volume);
    static void MuteSound(bool value);
    static void MuteMusic(bool value);

    void OnCreate() override;
    void OnAfterFrame() override;

    static void Describe(engine::ClassDescription<SoundManager>& d);

private:
    void PlaySoundInternal(const std::string& soundName);
    void PlayMusicInternal(const std::string& musicName, bool loop);
    // False, with the log line, for an empty name.
    bool CheckName(const std::string& name) const;
    engine::FrameTask GetSound(std::string soundName);
    engine::FrameTask GetMusic(std::string musicName, bool loop);
    engine::ClipRequest LoadAsync(const std::string& name_);
    // The clip a finished request read; null, with the log line, when the file was not found.
    engine::AudioClipRef Loaded(const engine::ClipRequest& request, const std::string& name) const;
    // A new child of this object playing `clip`.
    engine::AudioPlayer& StartPlayer(const std::string& objectName, const engine::AudioClipRef& clip,
                                     const engine::Ref<engine::AudioGroup>& group, bool loop, bool mute,
                                     float volume);
    // One step of the cross-fade.
    void Fader();
};
