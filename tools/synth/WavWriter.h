#pragma once
// Writes clips as 16-bit PCM WAV, the one format every audio loader reads.
#include <filesystem>
#include <string>

#include "tools/synth/Clip.h"

namespace synth {

class WavWriter {
public:
    // The whole file as bytes; samples beyond -1..1 are clamped, not wrapped.
    static std::string Encode(const Clip& clip);
    static bool Save(const Clip& clip, const std::filesystem::path& file);
};

}  // namespace synth
