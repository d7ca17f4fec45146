/*
 * Gives the store tests a reader of whole files, byte for byte, and the keys parsed from a saved
 * game fixture.
 */
#include "tests/engine/prefs/StoreFileTest.h"

#include <fstream>
#include <iterator>

namespace engine {

// A file that cannot be opened gives an empty string, not an error.
std::string StoreFileTest::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

KeysText::Keys StoreFileTest::FirstFormatKeys() {
    std::string error;
    auto keys =
        KeysText::Read(ReadFile(std::filesystem::path(PUSTOSH_FIXTURES) / "saves/version1.json"), error);
    EXPECT_TRUE(keys) << error;
    EXPECT_GT(keys.value_or(KeysText::Keys{}).size(), 10u) << "the fixture holds a whole game";
    return keys.value_or(KeysText::Keys{});
}

}  // namespace engine
