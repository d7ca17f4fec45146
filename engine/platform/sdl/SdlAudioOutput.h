#pragma once
// The sound device: SDL's audio thread pulls interleaved stereo from the game's mixer. Without a device
// (none present, or it refuses) the game runs silent; playback keeps time all the same. SDL's audio
// subsystem, once started here, goes with SDL_Quit.
#include <SDL.h>

#include <string>

namespace engine {

class AudioMixer;

class SdlAudioOutput {
public:
    explicit SdlAudioOutput(AudioMixer& mixer);
    // Stops the device before the mixer can go away.
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Open() const { return device_ != 0; }

private:
    static void Pull(void* self, Uint8* stream, int length);

    AudioMixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
};

}  // namespace engine
