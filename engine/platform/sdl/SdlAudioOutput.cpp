#include "engine/platform/sdl/SdlAudioOutput.h"

#include <cstdint>
#include <span>

#include "engine/audio/AudioMixer.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
constexpr int kRate = 48000;
// About 43 ms at 48 kHz: a button's click still sounds with the tap, and the device's thread wakes half
// as often as with 21 ms; on a still screen with music that waking is most of what the game costs.
constexpr Uint16 kBufferFrames = 2048;
}  // namespace

SdlAudioOutput::SdlAudioOutput(AudioMixer& mixer) : mixer_(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("no sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::Pull;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    // The subsystem stays up even without a device: shutting it down joins SDL's device-watching
    // thread, which sleeps 100 ms at a time, and the game would start that much later. SDL_Quit takes
    // it down when the game ends, after the window has closed.
    if (device_ == 0) {
        Log::Write(std::string("no sound: ") + SDL_GetError());
        return;
    }
    sampleRate_ = got.freq;
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioOutput::Pull(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(length) / sizeof(std::int16_t));
    output.mixer_.Mix(samples, output.sampleRate_);
}

}  // namespace engine
