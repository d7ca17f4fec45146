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
    // Frames of wrap-around on each side of a loop written for another encoder (Clip::Wrapped); the web
    // page cuts as many off both ends of what the browser decodes (engine/platform/web/library_pustosh.js).
    static constexpr std::size_t kLoopMargin = 2048;

    // The clip as 16-bit samples, what the encoder follows; beyond -1..1 is clamped, not wrapped.
    static std::vector<std::int16_t> Quantize(const Clip& clip);
    // The whole file as bytes.
    static std::string Encode(const Clip& clip);
    static bool Save(const Clip& clip, const std::filesystem::path& file);
    // The same as 16-bit PCM, for other encoders to read.
    static std::string EncodePcm(const Clip& clip);
    static bool SavePcm(const Clip& clip, const std::filesystem::path& file);

private:
    static bool Write(const std::string& bytes, const std::filesystem::path& file);
};

}  // namespace synth
