/*
 * Builds WAV files byte by byte for the audio tests and measures decoded samples against their
 * originals. Format fields and samples are written as little-endian numbers, gathered into chunk
 * bodies and wrapped by Riff, which adds tags, sizes and padding. Make does this for plain samples
 * and Tone builds on Make, while AdpcmFormat supplies only a format chunk for callers that bring
 * their own data. No field is checked, so tests can describe impossible files too.
 */
#include "tests/engine/audio/WavBytes.h"

#include <cmath>
#include <fstream>

namespace engine {

namespace {
// Lowest byte first, dropping what lies above `bytes`: 258 in two bytes is 02 01. Negative samples
// come in as two's complement, so -1000 in two bytes is 18 FC.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::string WavBytes::Number(std::uint32_t value, int bytes) {
    std::string out;
    Put(out, value, bytes);
    return out;
}

std::string WavBytes::Riff(const std::vector<std::pair<std::string, std::string>>& chunks) {
    std::string body = "WAVE";
    for (const auto& [tag, chunk] : chunks) {
        body += tag;
        Put(body, static_cast<std::uint32_t>(chunk.size()), 4);
        body += chunk;
        // Chunks start at even offsets. The pad byte is left out of the chunk's own size but
        // counted in the file's: "odd" is stored with size 3 and takes 4 bytes.
        if (chunk.size() % 2) body.push_back('\0');
    }
    // The size covers everything after itself, including the "WAVE" tag.
    return "RIFF" + Number(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string WavBytes::AdpcmFormat(int sampleRate, int channels, int blockAlign, int bits,
                                  std::optional<int> framesPerBlock) {
    std::string fmt = Number(0x11, 2) + Number(static_cast<std::uint32_t>(channels), 2) +
                      Number(static_cast<std::uint32_t>(sampleRate), 4) +
                      Number(static_cast<std::uint32_t>(sampleRate / 2 * channels), 4) +
                      Number(static_cast<std::uint32_t>(blockAlign), 2) +
                      Number(static_cast<std::uint32_t>(bits), 2);
    // The extension is its own length, 2, followed by the frame count. Without it the chunk ends
    // after 16 bytes.
    if (framesPerBlock) fmt += Number(2, 2) + Number(static_cast<std::uint32_t>(*framesPerBlock), 2);
    return fmt;
}

std::string WavBytes::Make(int sampleRate, int channels, int bits, const std::vector<int>& samples,
                           int format, bool extraChunk) {
    std::string fmt;
    Put(fmt, static_cast<std::uint32_t>(format), 2);
    Put(fmt, static_cast<std::uint32_t>(channels), 2);
    Put(fmt, static_cast<std::uint32_t>(sampleRate), 4);
    // For 44100 Hz stereo at 16 bits this is 176400 bytes a second, and the next field is 4 bytes
    // a frame.
    Put(fmt, static_cast<std::uint32_t>(sampleRate * channels * bits / 8), 4);
    Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    std::string data;
    for (int s : samples)
        Put(data, static_cast<std::uint32_t>(s), bits / 8);
    if (extraChunk) return Riff({{"fmt ", fmt}, {"LIST", "odd"}, {"data", data}});
    return Riff({{"fmt ", fmt}, {"data", data}});
}

std::vector<std::int16_t> WavBytes::Samples(const AudioClip& clip) {
    return {clip.Samples().begin(), clip.Samples().end()};
}

double WavBytes::SignalToError(std::span<const std::int16_t> original,
                               std::span<const std::int16_t> decoded) {
    double signal = 0;
    double error = 0;
    for (std::size_t i = 0; i < original.size() && i < decoded.size(); ++i) {
        signal += static_cast<double>(original[i]) * original[i];
        error += std::pow(static_cast<double>(decoded[i]) - original[i], 2);
    }
    // Equal samples would divide by zero. Otherwise a signal 100 times as strong as the error
    // gives 20 dB.
    return error == 0 ? INFINITY : 10 * std::log10(signal / error);
}

std::string WavBytes::Tone(double seconds, int sampleRate, int level) {
    return Make(sampleRate, 1, 16, std::vector<int>(static_cast<std::size_t>(seconds * sampleRate), level));
}

void WavBytes::Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when Write
    // returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace engine
