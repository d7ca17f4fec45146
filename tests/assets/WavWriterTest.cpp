/*
 * Encodes small and real clips with the WAV writer and checks the header bytes, the quantized
 * samples and what the game's own decoder makes of the file. One three-frame stereo clip serves
 * the exact tests, while rendered recipes serve the one for sound quality. Quantize gives the
 * reference for both encodings: the PCM copy must match it exactly, the ADPCM file only closely.
 */
#include "tools/synth/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "tests/engine/audio/WavBytes.h"
#include "tools/synth/RecipeBook.h"

namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Some values lie beyond full scale on purpose, for the clamping test, and 0.5 falls between two
// 16-bit steps. Three frames are far less than a block, so the encoder has to pad.
synth::Clip ThreeStereoFrames() {
    synth::Clip clip(22050, 2, 3);
    const float samples[3][2] = {{1.0f, -1.0f}, {2.0f, -3.0f}, {0.5f, 0.0f}};
    for (std::size_t f = 0; f < 3; ++f)
        for (int c = 0; c < 2; ++c)
            clip.At(f, c) = samples[f][c];
    return clip;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failure
// the caller gets the empty clip.
engine::AudioClipRef Decode(const std::string& bytes) {
    std::string whyNot;
    auto clip = engine::WavDecoder::Decode(
        "test", {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, whyNot);
    EXPECT_TRUE(clip) << whyNot;
    return clip;
}

TEST(WavWriter, HeaderDescribesImaAdpcmWithTheFrameCount) {
    // The 60 bytes before the samples are 12 for RIFF, 28 for the format chunk, 12 for fact and 8
    // for the data header.
    const std::string bytes = synth::WavWriter::Encode(ThreeStereoFrames());
    // One block: both channels' headers, then one turn of 4 bytes each.
    ASSERT_EQ(bytes.size(), 60u + 16u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(bytes, 16, 4), 20u);    // format chunk size
    EXPECT_EQ(LittleEndian(bytes, 20, 2), 0x11u);  // IMA ADPCM
    EXPECT_EQ(LittleEndian(bytes, 22, 2), 2u);     // channels
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 22050u);
    EXPECT_EQ(LittleEndian(bytes, 32, 2), 2048u);  // bytes per block
    EXPECT_EQ(LittleEndian(bytes, 34, 2), 4u);     // bits per sample
    // Of 2048 bytes the two channel headers take 8; the other 2040 give each channel 1020 bytes of
    // two samples, and the header holds one more: 2041.
    EXPECT_EQ(LittleEndian(bytes, 38, 2), 2041u);  // frames per block
    EXPECT_EQ(bytes.substr(40, 4), "fact");
    // The true length: the block has room for 1 + 8 frames per channel, and this count lets the
    // decoder drop the 6 of padding.
    EXPECT_EQ(LittleEndian(bytes, 48, 4), 3u);
    EXPECT_EQ(bytes.substr(52, 4), "data");
    EXPECT_EQ(LittleEndian(bytes, 56, 4), 16u);
    EXPECT_EQ(Decode(bytes)->FrameCount(), 3u);
}

TEST(WavWriter, SamplesAreClampedAndRounded) {
    // 2 and -3 are clamped to full scale, which is 32767 on both sides, and 0.5 * 32767 = 16383.5
    // rounds up to 16384.
    const std::vector<std::int16_t> expected = {32767, -32767, 32767, -32767, 16384, 0};
    EXPECT_EQ(synth::WavWriter::Quantize(ThreeStereoFrames()), expected);
}

// The page builds the same kind of file from what the browser decodes: the game must read it whole.
TEST(WavWriter, PcmCopyDecodesToTheQuantizedSamples) {
    const engine::AudioClipRef decoded = Decode(synth::WavWriter::EncodePcm(ThreeStereoFrames()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->SampleRate(), 22050);
    EXPECT_EQ(decoded->Channels(), 2);
    EXPECT_EQ(std::vector<std::int16_t>(decoded->Samples().begin(), decoded->Samples().end()),
              synth::WavWriter::Quantize(ThreeStereoFrames()));
}

// A loop with wrap-around margins: its end before it and its start after it, whatever the margin.
TEST(WavWriter, WrappedLoopHasItsOtherEndOnBothSides) {
    const synth::Clip loop = ThreeStereoFrames();
    // 7 is longer than the loop, so the margin has to go round it more than once.
    for (std::size_t margin : {0u, 2u, 7u}) {
        // A margin of 2 gives the frames 1 2 0 1 2 0 1. Adding 30, a multiple of the length, in
        // the check below keeps the unsigned index from going under zero.
        const synth::Clip wrapped = loop.Wrapped(margin);
        ASSERT_EQ(wrapped.Frames(), 3 + 2 * margin) << margin;
        for (std::size_t i = 0; i < wrapped.Frames(); ++i)
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(wrapped.At(i, c), loop.At((i + 3 * 10 - margin) % 3, c)) << margin << " " << i;
    }
    // An empty loop has nothing to repeat and stays empty whatever the margin.
    EXPECT_EQ(synth::Clip(44100, 2, 0).Wrapped(5).Frames(), 0u);
}

// The game's sounds as the game decodes them, against the 16-bit samples the encoder was given.
TEST(WavWriter, ShippedRecipesDecodeCloseToTheirPcm) {
    // Each recipe has its own floor, as ADPCM follows some sounds better than others; 20 dB means
    // an error with a hundredth of the signal's power.
    const struct {
        const char* recipe;
        double minimumDb;
    } cases[] = {{"pistol-shot", 30}, {"click", 28}, {"reload", 20}, {"ambient-drone", 40}};
    for (const auto& c : cases) {
        const synth::Clip clip = synth::RecipeBook::Render(*synth::RecipeBook::Find(c.recipe));
        const std::vector<std::int16_t> pcm = synth::WavWriter::Quantize(clip);
        const engine::AudioClipRef decoded = Decode(synth::WavWriter::Encode(clip));
        ASSERT_TRUE(decoded) << c.recipe;
        EXPECT_EQ(decoded->SampleRate(), synth::RecipeBook::kSampleRate) << c.recipe;
        EXPECT_EQ(decoded->Channels(), clip.Channels()) << c.recipe;
        // The comparison goes sample by sample, so padding left at the end has to fail here first.
        ASSERT_EQ(decoded->Samples().size(), pcm.size()) << c.recipe;
        EXPECT_GT(engine::WavBytes::SignalToError(pcm, decoded->Samples()), c.minimumDb) << c.recipe;
    }
}

}  // namespace
