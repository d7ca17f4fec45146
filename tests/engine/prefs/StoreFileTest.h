#pragma once
// A store file of its own for each test, in a scratch folder, with what the tests read back: a file's
// bytes, and the documents of the store the game wrote before the format was recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/KeysText.h"
#include "tests/engine/services/ScratchFolder.h"

namespace engine {

class StoreFileTest : public ::testing::Test {
public:
    static std::string ReadFile(const std::filesystem::path& path);
    // The keys of tests/fixtures/saves/version1.sqlite, read from its text beside it (version1.json).
    static KeysText::Keys FirstFormatKeys();

protected:
    ScratchFolder folder;
    std::filesystem::path file = folder / "prefs.sqlite";
};

}  // namespace engine
