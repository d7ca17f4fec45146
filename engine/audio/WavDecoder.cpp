/*
 * Walks the chunks of a RIFF file held in memory and builds a clip from the first data chunk.
 * Decode keeps what the earlier chunks said, the format and perhaps a frame count, and hands it
 * with the data to ReadPcm or ReadAdpcm. The format therefore has to come before the data, and a
 * frame count after it is not seen. ReadFormat lets only a checked format through, which is why
 * the readers can divide by the block size and index by channel without tests of their own. Each
 * refusal returns nothing and leaves its reason in whyNot.
 */
#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/audio/ImaAdpcm.h"

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
// Beyond any real device; a larger number is a damaged header.
constexpr std::uint32_t kMaxSampleRate = 768000;

// Little-endian fields at an offset; the caller has checked the bounds.
std::uint32_t Read32(std::span<const unsigned char> b, std::size_t at) {
    // Each byte is widened to unsigned before its shift; as a plain int, a high byte of 128 or
    // more shifted by 24 would not fit.
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t Read16(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// Needs four readable bytes at the offset and a tag of four characters, blanks included, as in
// "fmt ".
bool TagIs(std::span<const unsigned char> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<unsigned char>(tag[i])) return false;
    return true;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::size_t blockAlign = 0;
};

// The frame size a PCM file must state, or an ADPCM file's block size and what else it states.
std::optional<std::string> CheckLayout(std::span<const unsigned char> body, const Format& f) {
    if (f.tag == kFormatPcm) {
        // Stereo of 16 bits must state 2 * 16 / 8 = 4 bytes a frame.
        if (f.blockAlign != static_cast<std::size_t>(f.channels * f.bits / 8))
            return "bad frame size " + std::to_string(f.blockAlign);
        return std::nullopt;
    }
    // Zero covers a block size with no room for a turn and one that ends inside a turn.
    const std::size_t perBlock = ImaAdpcm::FramesPerBlock(f.blockAlign, f.channels);
    if (perBlock == 0) return "bad ADPCM block size " + std::to_string(f.blockAlign);
    // The extension, when there, repeats the frames per block; another number is a damaged header.
    if (body.size() >= 20 && Read16(body, 16) >= 2 && Read16(body, 18) != perBlock)
        return "ADPCM blocks of " + std::to_string(f.blockAlign) + " bytes cannot hold " +
               std::to_string(Read16(body, 18)) + " frames";
    return std::nullopt;
}

// The format chunk's body, or nothing with the reason.
std::optional<Format> ReadFormat(std::span<const unsigned char> body, std::string& whyNot) {
    // The last fixed field, the sample size at offset 14, ends at byte 16.
    if (body.size() < 16) {
        whyNot = "format chunk too short";
        return std::nullopt;
    }
    // The sample rate stays 0 here and is filled in only after its range check, since the 32-bit
    // value read may not fit an int.
    Format f{Read16(body, 0), Read16(body, 2), 0, Read16(body, 14), Read16(body, 12)};
    const bool adpcm = f.tag == ImaAdpcm::kFormatTag;
    const std::uint32_t rate = Read32(body, 4);
    if (f.tag != kFormatPcm && !adpcm) {
        whyNot = "neither integer PCM nor IMA ADPCM (format " + std::to_string(f.tag) + ")";
    } else if (f.channels != 1 && f.channels != 2) {
        // This comes before the layout check, which computes with the channel count and the sample
        // size and so needs both to be known good.
        whyNot = "unsupported channel count " + std::to_string(f.channels);
    } else if (adpcm ? f.bits != ImaAdpcm::kBits : f.bits != 8 && f.bits != 16) {
        whyNot = "unsupported sample size of " + std::to_string(f.bits) + " bits";
    } else if (rate == 0 || rate > kMaxSampleRate) {
        whyNot = "bad sample rate " + std::to_string(rate);
    } else if (auto wrong = CheckLayout(body, f)) {
        whyNot = *wrong;
    } else {
        f.sampleRate = static_cast<int>(rate);
        return f;
    }
    // Reached only from the failing branches, each of which has set whyNot.
    return std::nullopt;
}

ClipSamples ReadPcm(std::span<const unsigned char> data, int bits) {
    ClipSamples samples;
    if (bits == 8) {
        // 8-bit WAV samples are unsigned around 128.
        samples.reserve(data.size());
        // Widened to the full 16-bit range: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        for (unsigned char s : data)
            samples.push_back(static_cast<std::int16_t>((s - 128) * 256));
    } else {
        samples.reserve(data.size() / 2);
        // An odd byte at the end makes no sample and is left out.
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            samples.push_back(static_cast<std::int16_t>(Read16(data, i)));
    }
    return samples;
}

// Block by block; `frames` (the fact chunk's count, when there is one) cuts the padding of the last.
std::optional<ClipSamples> ReadAdpcm(std::span<const unsigned char> data, const Format& f,
                                     std::optional<std::uint32_t> frames, std::string& whyNot) {
    ClipSamples samples;
    // Counts whole blocks only; a shorter last block can still make the vector grow.
    samples.reserve(data.size() / f.blockAlign * ImaAdpcm::FramesPerBlock(f.blockAlign, f.channels) *
                    static_cast<std::size_t>(f.channels));
    // The last block may be shorter than the block size, so its span ends where the data does. One
    // bad block refuses the whole sound.
    for (std::size_t at = 0; at < data.size(); at += f.blockAlign)
        if (!ImaAdpcm::DecodeBlock(data.subspan(at, std::min(f.blockAlign, data.size() - at)), f.channels,
                                   samples, whyNot))
            return std::nullopt;
    const auto width = static_cast<std::size_t>(f.channels);
    // The count is in frames, the vector in samples, hence the width. A count larger than what was
    // decoded changes nothing: no silence is added.
    if (frames && *frames < samples.size() / width) samples.resize(*frames * width);
    return samples;
}

}  // namespace

AudioClipRef WavDecoder::Decode(std::string name, std::span<const unsigned char> bytes, std::string& whyNot) {
    // The size test comes first, as the tag at offset 8 reads up to byte 12.
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        whyNot = "not a WAV file";
        return nullptr;
    }
    std::optional<Format> format;
    std::optional<std::uint32_t> frames;
    std::size_t at = 12;
    // Each chunk starts with 8 bytes, tag and size; fewer than that left at the end are ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared with what is left rather than by adding to the offset, so a huge stated size
        // cannot overflow. The loop condition ensures that the subtraction does not wrap.
        if (size > bytes.size() - body) {
            whyNot = "truncated";
            return nullptr;
        }
        const auto chunk = bytes.subspan(body, size);
        if (TagIs(bytes, at, "fmt ")) {
            format = ReadFormat(chunk, whyNot);
            if (!format) return nullptr;
        } else if (TagIs(bytes, at, "fact") && size >= 4) {
            frames = Read32(chunk, 0);
        } else if (TagIs(bytes, at, "data")) {
            if (!format) {
                whyNot = "sound data before the format";
                return nullptr;
            }
            // ReadPcm cannot fail, so its result is wrapped to give both branches the same
            // optional type.
            auto samples = format->tag == ImaAdpcm::kFormatTag ? ReadAdpcm(chunk, *format, frames, whyNot)
                                                               : std::optional(ReadPcm(chunk, format->bits));
            if (!samples) return nullptr;
            return std::make_shared<const AudioClip>(std::move(name), format->sampleRate, format->channels,
                                                     std::move(*samples));
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    // The walk ended without a data chunk; chunks of other kinds were skipped on the way.
    whyNot = format ? "no sound data" : "no format chunk";
    return nullptr;
}

}  // namespace engine
