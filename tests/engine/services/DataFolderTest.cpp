#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <optional>

#include "engine/services/Log.h"
#include "tests/engine/services/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets the variables for one case and puts the originals back afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"PUSTOSH_DATA_DIR", "XDG_DATA_HOME", "HOME", "TMPDIR"};

    void SetUp() override {
        for (const char* name : kVariables)
            if (const char* value = getenv(name)) saved[name] = value;
    }
    void TearDown() override {
        for (const char* name : kVariables) {
            if (auto it = saved.find(name); it != saved.end())
                setenv(name, it->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }
    void Use(const std::map<std::string, std::string>& values) {
        for (const char* name : kVariables) {
            if (auto it = values.find(name); it != values.end())
                setenv(name, it->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }

    std::map<std::string, std::string> saved;
    ScratchFolder folder;
};

TEST_F(DataFolderTest, ResolvesInOrderAndCreatesTheFolder) {
    const std::string root = folder.Path().string();
    struct Case {
        const char* name;
        std::optional<std::string> flag;
        std::map<std::string, std::string> variables;
        fs::path expected;
    };
    const Case cases[] = {
        {"flag wins",
         root + "/flag",
         {{"PUSTOSH_DATA_DIR", root + "/env"}, {"XDG_DATA_HOME", root + "/xdg"}, {"HOME", root + "/home"}},
         folder / "flag"},
        {"empty flag is no flag", "", {{"PUSTOSH_DATA_DIR", root + "/env"}}, folder / "env"},
        {"variable",
         std::nullopt,
         {{"PUSTOSH_DATA_DIR", root + "/env"}, {"XDG_DATA_HOME", root + "/xdg"}},
         folder / "env"},
        {"xdg",
         std::nullopt,
         {{"PUSTOSH_DATA_DIR", ""}, {"XDG_DATA_HOME", root + "/xdg"}, {"HOME", root + "/home"}},
         folder / "xdg" / "pustosh"},
        {"relative xdg is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "relative"}, {"HOME", root + "/home"}},
         folder / "home" / ".local" / "share" / "pustosh"},
        {"home",
         std::nullopt,
         {{"HOME", root + "/home2"}},
         folder / "home2" / ".local" / "share" / "pustosh"},
        {"no home: the temporary folder", std::nullopt, {{"TMPDIR", root}}, folder / "pustosh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.variables);
        const fs::path resolved = DataFolder::Resolve(c.flag);
        EXPECT_EQ(resolved, c.expected);
        EXPECT_TRUE(fs::is_directory(resolved));
    }
}

TEST_F(DataFolderTest, RelativeFlagBecomesAbsolute) {
    Use({});
    const fs::path previous = fs::current_path();
    fs::current_path(folder.Path());
    const fs::path resolved = DataFolder::Resolve("data");
    fs::current_path(previous);
    EXPECT_EQ(resolved, folder / "data");
    EXPECT_TRUE(fs::is_directory(resolved));
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeIsLoggedAndStillReturned) {
    std::ofstream(folder / "file") << "in the way";
    Log::Capture log;
    EXPECT_EQ(DataFolder::Resolve((folder / "file" / "data").string()), folder / "file" / "data");
    EXPECT_TRUE(log.Contains("cannot create"));
}

}  // namespace
}  // namespace engine
