#pragma once
// Reads RIFF/WAVE files: integer PCM of 8 or 16 bits, or IMA ADPCM (what the game ships), one or two
// channels, any rate. Anything else, and any damaged file, gives no clip and the reason in words.
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavDecoder {
public:
    // The clip named `name`, or empty with `whyNot` set.
    static AudioClipRef Decode(std::string name, std::span<const unsigned char> bytes, std::string& whyNot);
};

}  // namespace engine
