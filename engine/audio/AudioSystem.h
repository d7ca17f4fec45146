#pragma once
// Audio playback for one engine: after every frame it moves every playing player on by the frame's
// time and hands the mixer a copy of the playing voices. The sound device (if any) only talks to the
// mixer, never to scene objects. Installs itself on the engine it is made with; it must go before the
// engine does, and the device must stop pulling from the mixer before it goes.
#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void OnAfterFrame(Engine& engine) override;

    AudioMixer& Mixer() { return mixer_; }

private:
    Engine& engine_;
    AudioMixer mixer_;
};

}  // namespace engine
