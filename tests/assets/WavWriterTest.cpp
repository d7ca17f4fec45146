#include "tools/synth/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

synth::Clip ThreeStereoFrames() {
    synth::Clip clip(22050, 2, 3);
    const float samples[3][2] = {{1.0f, -1.0f}, {2.0f, -3.0f}, {0.5f, 0.0f}};
    for (std::size_t f = 0; f < 3; ++f)
        for (int c = 0; c < 2; ++c)
            clip.At(f, c) = samples[f][c];
    return clip;
}

TEST(WavWriter, HeaderDescribesSixteenBitPcm) {
    const std::string bytes = synth::WavWriter::Encode(ThreeStereoFrames());
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);         // format chunk size
    EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);          // integer PCM
    EXPECT_EQ(LittleEndian(bytes, 22, 2), 2u);          // channels
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 22050u);      // frames per second
    EXPECT_EQ(LittleEndian(bytes, 28, 4), 22050u * 4);  // bytes per second
    EXPECT_EQ(LittleEndian(bytes, 32, 2), 4u);          // bytes per frame
    EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);         // bits per sample
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(LittleEndian(bytes, 40, 4), 12u);
}

TEST(WavWriter, SamplesAreInterleavedClampedAndRounded) {
    const std::string bytes = synth::WavWriter::Encode(ThreeStereoFrames());
    ASSERT_EQ(bytes.size(), 56u);
    const std::int16_t expected[] = {32767, -32767, 32767, -32767, 16384, 0};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<std::int16_t>(LittleEndian(bytes, 44 + 2 * i, 2)), expected[i])
            << "sample " << i;
}

}  // namespace
