/*
 * After each frame, walks the live objects, advances their running players and sends the mixer a
 * fresh list of voices. Registration with the engine lasts exactly as long as this object.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    engine_.AddSystem(*this);
}

AudioSystem::~AudioSystem() {
    engine_.RemoveSystem(*this);
}

void AudioSystem::OnAfterFrame(Engine& engine) {
    const double dt = engine.DeltaTime();
    std::vector<AudioVoice> voices;
    engine.ForEachLiveObject([&](SceneObject& object) {
        for (const auto& c : object.Components()) {
            // The cheap test first: many components sit on hidden pages and closed windows.
            if (!c->Running()) continue;
            auto* player = dynamic_cast<AudioPlayer*>(c.get());
            if (!player) continue;
            // Advancing comes first, so a clip that ended in this frame is not sent and the
            // position sent is the current one.
            player->Advance(dt);
            if (player->IsPlaying())
                voices.push_back(AudioVoice{player->voiceId_, player->clip, player->Position(),
                                            player->Gain(), player->loop});
        }
    });
    // Sent even when empty, since that is how the mixer learns that the last voice stopped.
    mixer_.SetVoices(std::move(voices));
}

}  // namespace engine
