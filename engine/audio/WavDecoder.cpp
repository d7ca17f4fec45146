#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
// Beyond any real device; a larger number is a damaged header.
constexpr std::uint32_t kMaxSampleRate = 768000;

// Little-endian fields at an offset; the caller has checked the bounds.
std::uint32_t Read32(std::span<const unsigned char> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t Read16(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool TagIs(std::span<const unsigned char> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<unsigned char>(tag[i])) return false;
    return true;
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// The format chunk's body, or nothing with the reason.
std::optional<Format> ReadFormat(std::span<const unsigned char> body, std::string& whyNot) {
    if (body.size() < 16) {
        whyNot = "format chunk too short";
        return std::nullopt;
    }
    const std::uint16_t tag = Read16(body, 0);
    const std::uint16_t channels = Read16(body, 2);
    const std::uint32_t rate = Read32(body, 4);
    const std::uint16_t blockAlign = Read16(body, 12);
    const std::uint16_t bits = Read16(body, 14);
    if (tag != kFormatPcm) {
        whyNot = "not integer PCM (format " + std::to_string(tag) + ")";
    } else if (channels != 1 && channels != 2) {
        whyNot = "unsupported channel count " + std::to_string(channels);
    } else if (bits != 8 && bits != 16) {
        whyNot = "unsupported sample size of " + std::to_string(bits) + " bits";
    } else if (rate == 0 || rate > kMaxSampleRate) {
        whyNot = "bad sample rate " + std::to_string(rate);
    } else if (blockAlign != channels * bits / 8) {
        whyNot = "bad frame size " + std::to_string(blockAlign);
    } else {
        return Format{channels, static_cast<int>(rate), bits};
    }
    return std::nullopt;
}

std::vector<std::int16_t> ReadSamples(std::span<const unsigned char> data, int bits) {
    std::vector<std::int16_t> samples;
    if (bits == 8) {
        // 8-bit WAV samples are unsigned around 128.
        samples.reserve(data.size());
        for (unsigned char s : data)
            samples.push_back(static_cast<std::int16_t>((s - 128) * 256));
    } else {
        samples.reserve(data.size() / 2);
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            samples.push_back(static_cast<std::int16_t>(Read16(data, i)));
    }
    return samples;
}

}  // namespace

AudioClipRef WavDecoder::Decode(std::string name, std::span<const unsigned char> bytes, std::string& whyNot) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        whyNot = "not a WAV file";
        return nullptr;
    }
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) {
            whyNot = "truncated";
            return nullptr;
        }
        const auto chunk = bytes.subspan(body, size);
        if (TagIs(bytes, at, "fmt ")) {
            format = ReadFormat(chunk, whyNot);
            if (!format) return nullptr;
        } else if (TagIs(bytes, at, "data")) {
            if (!format) {
                whyNot = "sound data before the format";
                return nullptr;
            }
            return std::make_shared<const AudioClip>(std::move(name), format->sampleRate, format->channels,
                                                     ReadSamples(chunk, format->bits));
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    whyNot = format ? "no sound data" : "no format chunk";
    return nullptr;
}

}  // namespace engine
