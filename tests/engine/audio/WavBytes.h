#pragma once
// Small WAV files written by the tests themselves, so the audio tests need no generated assets.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct WavBytes {
    // A RIFF/WAVE file: a format chunk (format tag `format`), then optionally a chunk the decoder must
    // skip, then the samples (16-bit values, or 0..255 ones for 8 bits).
    static std::string Make(int sampleRate, int channels, int bits, const std::vector<int>& samples,
                            int format = 1, bool extraChunk = false);
    // Mono 16-bit of `seconds` at `sampleRate`, every sample `level`.
    static std::string Tone(double seconds, int sampleRate = 8000, int level = 1000);
    static void Write(const std::filesystem::path& file, const std::string& bytes);
};

}  // namespace engine
