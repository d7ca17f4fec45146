#pragma once
// Small WAV files written by the tests themselves, so the audio tests need no generated assets.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct WavBytes {
    // A RIFF/WAVE file: a format chunk (format tag `format`), then optionally a chunk the decoder must
    // skip, then the samples (16-bit values, or 0..255 ones for 8 bits).
    static std::string Make(int sampleRate, int channels, int bits, const std::vector<int>& samples,
                            int format = 1, bool extraChunk = false);
    // A RIFF/WAVE file of these chunks (tag, body), in this order.
    static std::string Riff(const std::vector<std::pair<std::string, std::string>>& chunks);
    // The body of an IMA ADPCM format chunk; the frames per block are left out when not given.
    static std::string AdpcmFormat(int sampleRate, int channels, int blockAlign, int bits = 4,
                                   std::optional<int> framesPerBlock = std::nullopt);
    // Little-endian bytes of a number, for chunk bodies.
    static std::string Number(std::uint32_t value, int bytes);
    // How close decoded samples are to their original: signal over error, in dB (infinite when equal).
    static double SignalToError(std::span<const std::int16_t> original,
                                std::span<const std::int16_t> decoded);
    // A clip's samples as a plain list, to compare.
    static std::vector<std::int16_t> Samples(const AudioClip& clip);
    // Mono 16-bit of `seconds` at `sampleRate`, every sample `level`.
    static std::string Tone(double seconds, int sampleRate = 8000, int level = 1000);
    static void Write(const std::filesystem::path& file, const std::string& bytes);
};

}  // namespace engine
