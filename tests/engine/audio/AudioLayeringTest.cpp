// The asset loader decodes clips, so it depends on the audio code; the audio code must not depend on
// the loader in turn (clip fields read through ClipSource).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(AudioLayeringTest, AudioCodeIncludesNothingOfTheAssetLoader) {
    const auto audio = std::filesystem::path(PUSTOSH_FIXTURES) / "../../engine/audio";
    ASSERT_TRUE(std::filesystem::is_directory(audio));
    for (const auto& entry : std::filesystem::directory_iterator(audio)) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            EXPECT_FALSE(line.starts_with("#include \"engine/assets/"))
                << entry.path().filename().string() << ": " << line;
    }
}
