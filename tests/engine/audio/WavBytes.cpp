#include "tests/engine/audio/WavBytes.h"

#include <fstream>

namespace engine {

namespace {
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutChunk(std::string& out, const char* tag, const std::string& body) {
    out += tag;
    Put(out, static_cast<std::uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out.push_back('\0');
}
}  // namespace

std::string WavBytes::Make(int sampleRate, int channels, int bits, const std::vector<int>& samples,
                           int format, bool extraChunk) {
    std::string fmt;
    Put(fmt, static_cast<std::uint32_t>(format), 2);
    Put(fmt, static_cast<std::uint32_t>(channels), 2);
    Put(fmt, static_cast<std::uint32_t>(sampleRate), 4);
    Put(fmt, static_cast<std::uint32_t>(sampleRate * channels * bits / 8), 4);
    Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    std::string data;
    for (int s : samples)
        Put(data, static_cast<std::uint32_t>(s), bits / 8);
    std::string body = "WAVE";
    PutChunk(body, "fmt ", fmt);
    if (extraChunk) PutChunk(body, "LIST", "odd");
    PutChunk(body, "data", data);
    std::string out = "RIFF";
    Put(out, static_cast<std::uint32_t>(body.size()), 4);
    return out + body;
}

std::string WavBytes::Tone(double seconds, int sampleRate, int level) {
    return Make(sampleRate, 1, 16, std::vector<int>(static_cast<std::size_t>(seconds * sampleRate), level));
}

void WavBytes::Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace engine
