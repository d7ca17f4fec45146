// The content check: every scene and template file the game ships loads without a problem.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace {
struct ValidateRun {
    int exitCode = -1;
    std::string output;
};

ValidateRun Validate(const std::string& assets) {
    const std::string command = std::string(PUSTOSH_BINARY) + " --validate --assets '" + assets + "' 2>&1";
    ValidateRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
}  // namespace

TEST(ValidateAssetsTest, ShippedScenesAndTemplatesHaveNoProblems) {
    const ValidateRun run = Validate(PUSTOSH_ASSETS);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 problems"), std::string::npos) << run.output;
}

TEST(ValidateAssetsTest, ABrokenSceneFailsTheCheckAndIsNamed) {
    const ValidateRun run = Validate(std::string(PUSTOSH_FIXTURES) + "/scenes");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("scenes/Broken.json: A: unknown class 'NoSuchClass'"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("scenes/Malformed.json: malformed JSON"), std::string::npos) << run.output;
}
