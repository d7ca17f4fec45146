// The WAV reader. Input: a file's bytes. A clip it accepts is also mixed for a moment, looping, at a
// common device rate, as a sound device would pull it, the voice handed over again before each stretch as
// every frame does. A long ADPCM clip (a seed) is decoded as music is.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavDecoder.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string whyNot;
    AudioClipRef clip = WavDecoder::Decode("Fuzz", std::span<const unsigned char>(data, size), whyNot);
    if (!clip) return 0;
    AudioMixer mixer;
    std::vector<std::int16_t> out(2 * 512);
    for (int i = 0; i < 4; ++i) {
        mixer.SetVoices({AudioVoice{1, clip, 0, 1, true}});
        mixer.Mix(out, 48000);
    }
    return 0;
}
