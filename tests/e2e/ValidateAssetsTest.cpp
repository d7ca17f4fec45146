// The content check: every scene and template file the game ships loads without a problem.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/PustoshProcess.h"

TEST(ValidateAssetsTest, ShippedScenesAndTemplatesHaveNoProblems) {
    // No scene, data folder or script is given: the switch and an asset root are the whole
    // command.
    const PustoshOutcome run = RunPustosh("--validate --assets '" + std::string(PUSTOSH_ASSETS) + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 problems"), std::string::npos) << run.output;
}

TEST(ValidateAssetsTest, ABrokenSceneFailsTheCheckAndIsNamed) {
    // One run covers both bad fixtures, so the two messages below show that the check goes on
    // after its first problem.
    const PustoshOutcome run =
        RunPustosh("--validate --assets '" + std::string(PUSTOSH_FIXTURES) + "/scenes'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("scenes/Broken.json: A: unknown class 'NoSuchClass'"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("scenes/Malformed.json: malformed JSON"), std::string::npos) << run.output;
}
