/*
 * Decodes WAV files built in memory and checks either the resulting clip or the reason given for
 * refusing. Plain samples must come back exactly, while IMA ADPCM, which loses detail, is held to
 * an exact first sample, the right length and a limit on the error. One small block is also
 * checked code by code against known values. Refusals are matched on part of the message, so its
 * wording may change around that part.
 */
#include "engine/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/ImaAdpcm.h"
#include "tests/engine/audio/WavBytes.h"

using namespace engine;

namespace {

// The decoder gets a view of the string's bytes, not a copy, so `bytes` has to last for the length
// of the call.
AudioClipRef Decode(const std::string& bytes, std::string& whyNot) {
    return WavDecoder::Decode("Sounds/test",
                              {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, whyNot);
}

// `samples` holds the expected 16-bit values, interleaved when there are two channels, whatever
// width the file stores.
struct Valid {
    const char* what;
    std::string bytes;
    int rate;
    int channels;
    std::vector<std::int16_t> samples;
};

TEST(WavDecoder, DecodesPcmFiles) {
    // 8-bit samples are unsigned with silence at 128 and are widened by 256: 255 becomes 127 * 256
    // = 32512, and 0 becomes -32768.
    const Valid cases[] = {
        {"mono 16-bit",
         WavBytes::Make(8000, 1, 16, {0, 1000, -1000, 32767, -32768}),
         8000,
         1,
         {0, 1000, -1000, 32767, -32768}},
        {"stereo 16-bit with a chunk to skip",
         WavBytes::Make(44100, 2, 16, {1, -1, 2, -2}, 1, true),
         44100,
         2,
         {1, -1, 2, -2}},
        {"mono 8-bit", WavBytes::Make(11025, 1, 8, {128, 255, 0}), 11025, 1, {0, 127 * 256, -128 * 256}},
    };
    for (const auto& c : cases) {
        std::string whyNot;
        const AudioClipRef clip = Decode(c.bytes, whyNot);
        ASSERT_TRUE(clip) << c.what << ": " << whyNot;
        EXPECT_EQ(clip->Name(), "Sounds/test");
        EXPECT_EQ(clip->SampleRate(), c.rate) << c.what;
        EXPECT_EQ(clip->Channels(), c.channels) << c.what;
        EXPECT_EQ(WavBytes::Samples(*clip), c.samples) << c.what;
        // Length counts frames, not samples: the stereo row's 4 samples are 2 frames, so 2 / 44100
        // s.
        EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(c.samples.size()) / c.channels / c.rate)
            << c.what;
    }
}

TEST(WavDecoder, RefusesDamagedAndUnsupportedFiles) {
    // This file is 60 bytes: 12 of RIFF header, a format chunk of 8 + 16 and a data chunk of 8 +
    // 16. The cuts below rely on that layout: 57 bytes end inside the samples, 30 inside the
    // format, and 12 right after the header.
    const std::string good = WavBytes::Make(8000, 2, 16, {1, 2, 3, 4, 5, 6, 7, 8});
    std::string dataBeforeFormat = good;
    // Swaps the tags at offsets 12 and 36. Both chunks are 16 bytes long, so exchanging only the
    // names gives a well-formed file whose data comes first. With a different number of samples
    // the sizes would no longer match this trick.
    std::swap_ranges(dataBeforeFormat.begin() + 12, dataBeforeFormat.begin() + 16,
                     dataBeforeFormat.begin() + 36);
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a WAV file"},
        {"text", "this is not a sound at all, just words", "not a WAV file"},
        {"cut in the samples", good.substr(0, good.size() - 3), "truncated"},
        {"cut in the format", good.substr(0, 30), "truncated"},
        {"no chunks", good.substr(0, 12), "no format chunk"},
        {"float samples", WavBytes::Make(8000, 1, 32, {0}, 3), "neither integer PCM"},
        {"24-bit", WavBytes::Make(8000, 1, 24, {0}), "24 bits"},
        {"six channels", WavBytes::Make(8000, 6, 16, {0, 0, 0, 0, 0, 0}), "channel count 6"},
        {"an unknown compression", WavBytes::Make(8000, 1, 4, {0}, 2), "nor IMA ADPCM (format 2)"},
        {"no sample rate", WavBytes::Make(0, 1, 16, {0}), "sample rate"},
        {"data before format", dataBeforeFormat, "before the format"},
    };
    for (const auto& c : cases) {
        std::string whyNot;
        EXPECT_FALSE(Decode(c.bytes, whyNot)) << c.what;
        // The whole message is printed on failure, since the search alone would not show what the
        // decoder said.
        EXPECT_NE(whyNot.find(c.reason), std::string::npos) << c.what << ": " << whyNot;
    }
}

}  // namespace

namespace {

// An IMA ADPCM file of these samples, with a fact chunk giving `frames` when set.
std::string AdpcmFile(int rate, int channels, const std::vector<std::int16_t>& samples,
                      std::size_t blockAlign, std::optional<std::uint32_t> frames) {
    const std::vector<unsigned char> data = ImaAdpcm::Encode(samples, channels, blockAlign);
    // The frames per block are worked out from the same block size the encoder used, so the header
    // agrees with the data.
    std::vector<std::pair<std::string, std::string>> chunks = {
        {"fmt ", WavBytes::AdpcmFormat(rate, channels, static_cast<int>(blockAlign), 4,
                                       static_cast<int>(ImaAdpcm::FramesPerBlock(blockAlign, channels)))}};
    // The encoder pads the last turn of codes; the fact chunk gives the true length, so the
    // decoder can cut the padding off.
    if (frames) chunks.emplace_back("fact", WavBytes::Number(*frames, 4));
    chunks.emplace_back("data", std::string(data.begin(), data.end()));
    return WavBytes::Riff(chunks);
}

// Interleaved: a sine in the left ear, a faster, quieter one with a click in the right.
std::vector<std::int16_t> Tones(std::size_t frames, int channels) {
    std::vector<std::int16_t> samples;
    for (std::size_t f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / 44100;
        samples.push_back(static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 440 * t)));
        // The click jumps to 20000 for a single frame in the middle, which the codec's adaptive
        // step has to follow and recover from.
        if (channels == 2)
            samples.push_back(static_cast<std::int16_t>(
                f == frames / 2 ? 20000 : 4000 * std::sin(2 * std::numbers::pi * 1870 * t)));
    }
    return samples;
}

TEST(WavDecoder, DecodesImaAdpcmCloseToTheOriginal) {
    // A block holds one frame in its header and two codes per remaining byte. Mono blocks of 1024
    // bytes hold (1024 - 4) * 2 + 1 = 2041 frames, as do stereo blocks of 2048, and stereo blocks
    // of 64 hold 57. So 5000 mono frames fill two blocks and part of a third.
    const struct {
        const char* what;
        int channels;
        std::size_t frames;
        std::size_t blockAlign;
        std::optional<std::uint32_t> fact;
    } cases[] = {
        {"mono, the last block cut short", 1, 5000, 1024, 5000},
        {"stereo, whole blocks", 2, 2 * 2041, 2048, 2 * 2041},
        {"stereo, small blocks", 2, 777, 64, 777},
        {"one frame", 1, 1, 1024, 1},
        {"no fact chunk: the padding of the last turn plays", 1, 10, 1024, std::nullopt},
        {"a fact chunk claiming more than there is", 2, 100, 2048, 1000000},
    };
    for (const auto& c : cases) {
        const std::vector<std::int16_t> original = Tones(c.frames, c.channels);
        std::string whyNot;
        const AudioClipRef clip =
            Decode(AdpcmFile(44100, c.channels, original, c.blockAlign, c.fact), whyNot);
        ASSERT_TRUE(clip) << c.what << ": " << whyNot;
        EXPECT_EQ(clip->SampleRate(), 44100) << c.what;
        EXPECT_EQ(clip->Channels(), c.channels) << c.what;
        // Without a fact chunk (or with one beyond the data) the last turn of 8 frames comes whole.
        const std::size_t padded = (c.frames + 6) / 8 * 8 + 1;
        // The first frame sits in the header and the rest come in eights: 10 frames become 1 + 16
        // = 17, and 100 become 105. That sum allows for one block header only, which suits the two
        // rows that depend on it; in the longer rows the fact count is the smaller number and
        // decides.
        const std::size_t frames = c.fact ? std::min<std::size_t>(*c.fact, padded) : padded;
        ASSERT_EQ(clip->FrameCount(), frames) << c.what;
        // Every block starts on the exact sample; between, the error stays small against the signal.
        EXPECT_EQ(clip->Samples()[0], original[0]) << c.what;
        // The rows of 1, 10 and 100 frames are checked for length and first sample only. 20 dB
        // means the error has at most a hundredth of the signal's power.
        if (c.frames > 100) {
            EXPECT_GT(WavBytes::SignalToError(original, clip->Samples()), 20) << c.what;
        }
    }
}

TEST(WavDecoder, DecodesImaAdpcmCodesAsTheStandardSays) {
    // One mono block: the header's sample 100 at step index 0, then the codes 1, 7 and six zeros.
    const std::string block = WavBytes::Number(100, 2) + std::string{0, 0} + std::string{0x71, 0, 0, 0};
    std::string whyNot;
    // Blocks of 8 bytes are a 4-byte header and 4 bytes of codes, so 8 codes and the header's own
    // sample make the 9 frames declared here.
    const AudioClipRef clip =
        Decode(WavBytes::Riff({{"fmt ", WavBytes::AdpcmFormat(8000, 1, 8, 4, 9)}, {"data", block}}), whyNot);
    ASSERT_TRUE(clip) << whyNot;
    // The low half of 0x71 comes first. Code 1 at step 7 adds 1, giving 101; code 7 adds 7 + 3 + 1
    // = 11, giving 112, and raises the step to 16. Each zero code still adds an eighth of the
    // step, rounded down, while the step shrinks: 2 at first, then 1 each time.
    EXPECT_EQ(WavBytes::Samples(*clip),
              (std::vector<std::int16_t>{100, 101, 112, 114, 115, 116, 117, 118, 119}));
}

TEST(WavDecoder, RefusesDamagedImaAdpcm) {
    // One valid mono block: sample 0, step index 0, an unused byte, then eight codes of 7. Each
    // row below spoils one thing about it or about its format.
    const std::string samples = WavBytes::Number(0, 2) + std::string{0, 0} + std::string(4, '\x77');
    std::string badIndex = samples;
    // Byte 2 is the step index, right after the two bytes of the sample. One past the last valid
    // index is 89, the number expected in the message.
    badIndex[2] = static_cast<char>(ImaAdpcm::kMaxStepIndex + 1);
    // Codes come in turns of 4 bytes per channel after a 4-byte header per channel. Mono blocks of
    // 10 leave 6 bytes, which is no whole turn; stereo blocks of 8 are all header, and 4 cannot
    // hold even that. Mono blocks of 8 hold 9 frames, so a claim of 10 is refused. The
    // three-channel row uses 24, a size that would fit, so that only the channel count is at
    // fault.
    const struct {
        const char* what;
        std::string format;
        std::string data;
        const char* reason;
    } cases[] = {
        {"a step index past the table", WavBytes::AdpcmFormat(8000, 1, 8), badIndex, "step index 89"},
        {"blocks no turn fits", WavBytes::AdpcmFormat(8000, 1, 10), samples, "block size 10"},
        {"blocks of headers only", WavBytes::AdpcmFormat(8000, 2, 8), samples, "block size 8"},
        {"blocks too short for a stereo header", WavBytes::AdpcmFormat(8000, 2, 4), samples, "block size 4"},
        {"a block size that holds other frames than it says", WavBytes::AdpcmFormat(8000, 1, 8, 4, 10),
         samples, "cannot hold 10 frames"},
        {"three bits a sample", WavBytes::AdpcmFormat(8000, 1, 8, 3), samples, "3 bits"},
        {"three channels", WavBytes::AdpcmFormat(8000, 3, 24), samples, "channel count 3"},
        {"no sample rate", WavBytes::AdpcmFormat(0, 1, 8), samples, "sample rate"},
    };
    for (const auto& c : cases) {
        std::string whyNot;
        EXPECT_FALSE(Decode(WavBytes::Riff({{"fmt ", c.format}, {"data", c.data}}), whyNot)) << c.what;
        EXPECT_NE(whyNot.find(c.reason), std::string::npos) << c.what << ": " << whyNot;
    }
}

}  // namespace
