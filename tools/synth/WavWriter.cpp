/*
 * Turns a clip into the bytes of a WAV file and writes them to disk, as IMA ADPCM or as 16-bit
 * PCM. Both encoders quantize the float samples first, then put the header together field by field
 * and append the sample data. The chunk sizes precede the data they describe, so each is worked
 * out before its chunk is written. Nothing is kept between calls.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/ImaAdpcm.h"

namespace synth {

namespace {

// WAV is little-endian whatever the machine is.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    // Low byte first: 0x1234 in two bytes goes out as 34 12. Bytes of the value above the given
    // count are dropped.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::vector<std::int16_t> WavWriter::Quantize(const Clip& clip) {
    std::vector<std::int16_t> samples;
    samples.reserve(clip.Samples().size());
    // The clamp has to come before the conversion, since a product beyond 16 bits would not
    // survive the cast. 1.0 becomes 32767 and -1.0 becomes -32767, so -32768 never occurs.
    for (float s : clip.Samples())
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return samples;
}

std::string WavWriter::Encode(const Clip& clip) {
    using engine::ImaAdpcm;
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const auto blockAlign = static_cast<std::uint32_t>(kBlockBytesPerChannel * channels);
    const auto framesPerBlock =
        static_cast<std::uint32_t>(ImaAdpcm::FramesPerBlock(blockAlign, clip.Channels()));
    const std::vector<unsigned char> data = ImaAdpcm::Encode(Quantize(clip), clip.Channels(), blockAlign);
    const auto dataBytes = static_cast<std::uint32_t>(data.size());
    const std::uint32_t formatBytes = 20;
    const std::uint32_t factBytes = 4;
    std::string out;
    out.reserve(60 + data.size());
    out += "RIFF";
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", then each chunk with its 8-byte
    // header. Two mono blocks, 2048 data bytes, give 4 + 28 + 12 + 2056 = 2100 in a file of 2108.
    // A padding byte counts here but not in the size of the data chunk.
    PutLittleEndian(out, 4 + (8 + formatBytes) + (8 + factBytes) + (8 + dataBytes + (dataBytes & 1u)), 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, formatBytes, 4);
    PutLittleEndian(out, ImaAdpcm::kFormatTag, 2);
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    // Average rate, rounded down: mono at 44100 Hz gives 44100 × 1024 / 2041 = 22125. The product
    // is taken in 64 bits so that it cannot overflow before the division.
    const std::uint64_t bytesPerSecond = std::uint64_t{rate} * blockAlign / framesPerBlock;
    PutLittleEndian(out, static_cast<std::uint32_t>(bytesPerSecond), 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, ImaAdpcm::kBits, 2);
    PutLittleEndian(out, 2, 2);  // size of the extension: the frames per block
    PutLittleEndian(out, framesPerBlock, 2);
    // Whole frames, without the padding of the last block.
    out += "fact";
    PutLittleEndian(out, factBytes, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(clip.Frames()), 4);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    out.append(data.begin(), data.end());
    if (dataBytes & 1u) out.push_back('\0');
    return out;
}

std::string WavWriter::EncodePcm(const Clip& clip) {
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const std::vector<std::int16_t> samples = Quantize(clip);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // 36 is 4 for "WAVE", 24 for the format chunk and 8 for the data chunk's header. Two bytes per
    // sample keep the data even, so no padding is needed.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * channels * 2, 4);
    PutLittleEndian(out, channels * 2, 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

bool WavWriter::Save(const Clip& clip, const std::filesystem::path& file) {
    return Write(Encode(clip), file);
}

bool WavWriter::SavePcm(const Clip& clip, const std::filesystem::path& file) {
    return Write(EncodePcm(clip), file);
}

bool WavWriter::Write(const std::string& bytes, const std::filesystem::path& file) {
    // Binary mode keeps newline bytes from being translated on Windows. The folder must exist
    // already; if the file cannot be opened, the write does nothing and the result is false.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace synth
