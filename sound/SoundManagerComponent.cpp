/*
 * Forwards each call to SoundManager's static operations and keeps no state of its own, so any
 * number of these can serve the same manager.
 */
#include "sound/SoundManagerComponent.h"

#include "engine/core/ClassRegistry.h"
#include "sound/SoundManager.h"

namespace {
const engine::ClassRegistrar<SoundManagerComponent> registrar("SoundManagerComponent");
}

void SoundManagerComponent::PlayMusic(const std::string& name) {
    SoundManager::PlayMusic(name, true);
}

void SoundManagerComponent::PlaySound(const std::string& name) {
    SoundManager::PlaySound(name);
}

void SoundManagerComponent::SoundVolume(float volume) {
    SoundManager::SoundVolume(volume);
}

void SoundManagerComponent::MusicVolume(float volume) {
    SoundManager::MusicVolume(volume);
}

void SoundManagerComponent::ToggleMusicMuted(bool value) {
    // The toggle's state is turned round: on (true) becomes mute false, off (false) becomes mute
    // true. The music now playing follows at once.
    SoundManager::MuteMusic(!value);
}

void SoundManagerComponent::ToggleSoundMuted(bool value) {
    // Turned round in the same way, but a sound already playing keeps its setting, since the
    // switch is read only when a sound's player is created.
    SoundManager::MuteSound(!value);
}

void SoundManagerComponent::Describe(engine::ClassDescription<SoundManagerComponent>& d) {
    d.Operation("PlayMusic", &SoundManagerComponent::PlayMusic);
    d.Operation("PlaySound", &SoundManagerComponent::PlaySound);
    d.Operation("SoundVolume", &SoundManagerComponent::SoundVolume);
    d.Operation("MusicVolume", &SoundManagerComponent::MusicVolume);
    d.Operation("ToggleMusicMuted", &SoundManagerComponent::ToggleMusicMuted);
    d.Operation("ToggleSoundMuted", &SoundManagerComponent::ToggleSoundMuted);
}
