/*
 * Static calls find the manager that OnCreate registered and start a frame task, which waits for
 * the clip and then plays it on a new child object. A sound's child is destroyed after the clip's
 * length. A music's child stays in `current` until the next music moves it to `last`, where Fader,
 * run after each frame, turns it down and destroys it. Those references, the volumes and the mute
 * switches are static, so they are shared by whichever manager is registered.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"

namespace {
const engine::ClassRegistrar<SoundManager> registrar("SoundManager");

// Below this the fading music counts as gone.
constexpr float kSilent = 0.05f;

// Every scene that plays sound holds a manager; one that does not only loses the sound.
SoundManager* Manager(const std::string& what, const std::string& name) {
    SoundManager* manager = SoundManager::_instance.Get();
    if (!manager)
        engine::Log::Write("SoundManager: no sound manager in the scene, " + what + " \"" + name +
                           "\" not played");
    return manager;
}

// v + (g - v) * t, exact at t = 1 so a long frame lands on the target itself.
float Toward(float value, float target, float t) {
    return std::lerp(value, target, t);
}
}  // namespace

engine::Ref<SoundManager> SoundManager::_instance;
engine::Ref<engine::AudioPlayer> SoundManager::last;
engine::Ref<engine::AudioPlayer> SoundManager::current;
float SoundManager::musicVolume = 0;
float SoundManager::soundVolume = 0;
bool SoundManager::muteMusic = false;
bool SoundManager::muteSound = false;

void SoundManager::PlaySound(const std::string& name) {
    if (SoundManager* manager = Manager("sound", name)) manager->PlaySoundInternal(name);
}

void SoundManager::PlayMusic(const std::string& name, bool loop) {
    if (SoundManager* manager = Manager("music", name)) manager->PlayMusicInternal(name, loop);
}

void SoundManager::SoundVolume(float volume) {
    soundVolume = volume;
}

void SoundManager::MusicVolume(float volume) {
    musicVolume = volume;
    // During a cross-fade this ends the new music's fade-in at once, because musicVolume is the
    // very value Fader was moving it towards.
    if (current) current->volume = volume;
}

void SoundManager::MuteSound(bool value) {
    muteSound = value;
}

void SoundManager::MuteMusic(bool value) {
    muteMusic = value;
    if (current) current->mute = value;
}

void SoundManager::OnCreate() {
    musicVolume = 1;
    soundVolume = 1;
    // A manager created later takes over the static calls from an earlier one.
    _instance = engine::Ref<SoundManager>(*this);
}

void SoundManager::OnAfterFrame() {
    Fader();
}

bool SoundManager::CheckName(const std::string& name) const {
    if (!name.empty()) return true;
    engine::Log::Write(DisplayText() + " :: Имя файла не указанно.");
    return false;
}

void SoundManager::PlaySoundInternal(const std::string& soundName) {
    if (CheckName(soundName)) StartTask(GetSound(soundName));
}

void SoundManager::PlayMusicInternal(const std::string& musicName, bool loop) {
    if (CheckName(musicName)) StartTask(GetMusic(musicName, loop));
}

engine::ClipRequest SoundManager::LoadAsync(const std::string& name_) {
    // With the default folders the sound hit_5 is asked for as GameSounds/Sounds/hit_5.
    return engine::AssetLoader::Of(GetEngine()).LoadClipAsync(mainFolder + "/" + name_);
}

engine::AudioClipRef SoundManager::Loaded(const engine::ClipRequest& request, const std::string& name) const {
    engine::AudioClipRef clip = request.Clip();
    if (!clip) engine::Log::Write(DisplayText() + " :: Файл не найден: " + name);
    return clip;
}

engine::AudioPlayer& SoundManager::StartPlayer(const std::string& objectName,
                                               const engine::AudioClipRef& clip,
                                               const engine::Ref<engine::AudioGroup>& group, bool loop,
                                               bool mute, float volume) {
    engine::SceneObject& object = Owner().CreateChild(objectName);
    auto& player = object.AddComponent<engine::AudioPlayer>();
    player.group = group;
    player.playOnCreate = false;
    player.loop = loop;
    player.mute = mute;
    player.volume = volume;
    player.clip = clip;
    player.Play();
    return player;
}

// The name is taken by value because the task goes on over later frames, when the caller's string
// may be gone.
engine::FrameTask SoundManager::GetSound(std::string soundName) {
    const engine::ClipRequest request = LoadAsync(soundFolder + "/" + soundName);
    while (!request.IsDone())
        co_await engine::NextFrame();
    const engine::AudioClipRef clip = Loaded(request, soundName);
    if (!clip) co_return;
    // The mute switch and volume are read here, after the wait, so a change made while the clip
    // was loading still counts.
    engine::AudioPlayer& player =
        StartPlayer("Sound: " + soundName, clip, soundGroup, false, muteSound, soundVolume);
    GetEngine().Destroy(player.Owner(), static_cast<float>(clip->Length()));
}

// A music takes over when its clip has loaded, not when it was asked for, and a name that cannot
// be loaded leaves the current music playing.
engine::FrameTask SoundManager::GetMusic(std::string musicName, bool loop) {
    const engine::ClipRequest request = LoadAsync(musicFolder + "/" + musicName);
    while (!request.IsDone())
        co_await engine::NextFrame();
    const engine::AudioClipRef clip = Loaded(request, musicName);
    if (!clip) co_return;
    // Only one music fades out at a time: one still fading when a third arrives stops now, rather
    // than playing on where no fade or switch reaches it.
    if (last) GetEngine().Destroy(last->Owner());
    // The old player must move to `last` before `current` is overwritten. Whether `last` is then
    // set also picks the starting volume: 0 when there is a music to fade from, musicVolume when
    // there is none.
    last = current;
    current = engine::Ref<engine::AudioPlayer>(
        StartPlayer("Music: " + musicName, clip, musicGroup, loop, muteMusic, last ? 0 : musicVolume));
}

void SoundManager::Fader() {
    if (!last) return;
    GetEngine().AskNextFrame();
    // The share of the remaining way covered in this frame. With fadeSpeed 3 a frame of 0.1 s
    // gives 0.3, so a volume of 1 falls to 0.7 and then to 0.49; a frame of 0.5 s gives 1.5, which
    // is held to 1.
    const float t = std::clamp(fadeSpeed * GetEngine().DeltaTime(), 0.0f, 1.0f);
    last->volume = Toward(last->volume, 0, t);
    if (current) current->volume = Toward(current->volume, musicVolume, t);
    // Each step is a share of what is left, so the volume shrinks ever more slowly towards zero;
    // the threshold is what ends the fade.
    if (last->volume < kSilent) {
        last->volume = 0;
        GetEngine().Destroy(last->Owner());
    }
}

void SoundManager::Describe(engine::ClassDescription<SoundManager>& d) {
    d.Field("mainFolder", &SoundManager::mainFolder);
    d.Field("soundFolder", &SoundManager::soundFolder);
    d.Field("musicFolder", &SoundManager::musicFolder);
    d.Field("fadeSpeed", &SoundManager::fadeSpeed);
    d.Field("musicGroup", &SoundManager::musicGroup);
    d.Field("soundGroup", &SoundManager::soundGroup);
}
