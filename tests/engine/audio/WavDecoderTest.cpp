#include "engine/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/WavBytes.h"

using namespace engine;

namespace {

AudioClipRef Decode(const std::string& bytes, std::string& whyNot) {
    return WavDecoder::Decode("Sounds/test",
                              {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, whyNot);
}

struct Valid {
    const char* what;
    std::string bytes;
    int rate;
    int channels;
    std::vector<std::int16_t> samples;
};

TEST(WavDecoder, DecodesPcmFiles) {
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
        EXPECT_EQ(clip->Samples(), c.samples) << c.what;
        EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(c.samples.size()) / c.channels / c.rate)
            << c.what;
    }
}

TEST(WavDecoder, RefusesDamagedAndUnsupportedFiles) {
    const std::string good = WavBytes::Make(8000, 2, 16, {1, 2, 3, 4, 5, 6, 7, 8});
    std::string dataBeforeFormat = good;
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
        {"float samples", WavBytes::Make(8000, 1, 32, {0}, 3), "not integer PCM"},
        {"24-bit", WavBytes::Make(8000, 1, 24, {0}), "24 bits"},
        {"six channels", WavBytes::Make(8000, 6, 16, {0, 0, 0, 0, 0, 0}), "channel count 6"},
        {"no sample rate", WavBytes::Make(0, 1, 16, {0}), "sample rate"},
        {"data before format", dataBeforeFormat, "before the format"},
    };
    for (const auto& c : cases) {
        std::string whyNot;
        EXPECT_FALSE(Decode(c.bytes, whyNot)) << c.what;
        EXPECT_NE(whyNot.find(c.reason), std::string::npos) << c.what << ": " << whyNot;
    }
}

}  // namespace
