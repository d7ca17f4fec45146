#pragma once
// Writes clips as IMA ADPCM WAV files: a quarter of the size of 16-bit PCM, which matters most in the
// download of the web page. The codec is the game's own, so the game decodes what the encoder chose.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/synth/Clip.h"

namespace synth {

class WavWriter {
public:
    // Bytes of a block per channel: 2041 frames, 46 ms at 44.1 kHz, 0.4 % of it headers.
    static constexpr std::size_t kBlockBytesPerChannel = 1024;

    // The clip as 16-bit samples, what the encoder follows; beyond -1..1 is clamped, not wrapped.
    static std::vector<std::int16_t> Quantize(const Clip& clip);
    // The whole file as bytes.
    static std::string Encode(const Clip& clip);
    static bool Save(const Clip& clip, const std::filesystem::path& file);
};

}  // namespace synth
