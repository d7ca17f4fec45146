#pragma once
// What the controls of the screens call for sound: music from a control always loops, and the toggles
// pass their on state, so on means audible.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class SoundManagerComponent : public engine::Component {
public:
    void PlayMusic(const std::string& name);
    void PlaySound(const std::string& name);
    void SoundVolume(float volume);
    void MusicVolume(float volume);
    void ToggleMusicMuted(bool value);
    void ToggleSoundMuted(bool value);

    static void Describe(engine::ClassDescription<SoundManagerComponent>& d);
};
