/*
 * Parses automation scripts from text and checks the resulting steps or the single error message.
 * Steps keep the order and line numbers of the text, and Where turns a step back into a
 * "file:line: " prefix like the one parse errors carry. No step is carried out here.
 */
#include "engine/automation/AutomationScript.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AutomationScriptTest, ReadsEveryKindOfStep) {
    std::string error;
    const auto script = AutomationScript::Parse(
        "# a comment\n"
        "tap Canvas/Button\n"
        "\n"
        "press \"Canvas/Slot 1\"\r\n"
        "release \"Canvas/Slot 1\"\n"
        "drag Canvas/A Canvas/B\n"
        "move 640 360.5\n"
        "wait 1.5\n"
        "frames 3\n"
        "screenshot out/shot.png\n"
        "quit\n",
        "run.txt", error);
    ASSERT_TRUE(script) << error;
    using K = ScriptStep::Kind;
    const auto& steps = script->Steps();
    // Fatal on purpose: the checks below index into the list.
    ASSERT_EQ(steps.size(), 9u);
    const K kinds[] = {K::Tap,         K::Press,      K::Release,    K::Drag, K::Move,
                       K::WaitSeconds, K::WaitFrames, K::Screenshot, K::Quit};
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].kind, kinds[i]) << i;
    EXPECT_EQ(steps[0].line, 2);
    // The quotes keep the space inside one path and are not part of it.
    EXPECT_EQ(steps[1].paths, std::vector<std::string>{"Canvas/Slot 1"});
    EXPECT_EQ(steps[3].paths, (std::vector<std::string>{"Canvas/A", "Canvas/B"}));
    EXPECT_FLOAT_EQ(steps[4].position.y, 360.5f);
    EXPECT_DOUBLE_EQ(steps[5].seconds, 1.5);
    EXPECT_EQ(steps[6].frames, 3);
    EXPECT_EQ(steps[7].paths, std::vector<std::string>{"out/shot.png"});
    EXPECT_EQ(script->Where(steps[8]), "run.txt:11: ");
}

TEST(AutomationScriptTest, AWrongLineIsNamedWithItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A wait is limited to a day, 86400 s, and frames to the same span at 60 a second: 86400 * 60
    // = 5184000. "nan" is refused although many number parsers accept it.
    const Case cases[] = {
        {"wait 1\njump Canvas", "run.txt:2: unknown step 'jump'"},
        {"tap", "run.txt:1: expected tap PATH"},
        {"\n\ndrag Canvas/A", "run.txt:3: expected drag FROM TO"},
        {"quit now", "run.txt:1: expected quit"},
        {"wait soon", "run.txt:1: wait needs a number of seconds, got 'soon'"},
        {"wait -1", "run.txt:1: wait needs a number of seconds, got '-1'"},
        {"frames 2.5", "run.txt:1: frames needs a whole number, got '2.5'"},
        // steps that would never end
        {"tap A\nwait 1e300", "run.txt:2: wait 1e300 is longer than a day of game time"},
        {"wait 86400.5", "run.txt:1: wait 86400.5 is longer than a day of game time"},
        {"frames 2147483647",
         "run.txt:1: frames 2147483647 is longer than a day of game time (5184000 frames)"},
        {"move 10 nan", "run.txt:1: move needs two numbers (screen units), got '10' 'nan'"},
        {"tap \"Canvas/Slot 1", "run.txt:1: a quote is not closed"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AutomationScript::Parse(c.text, "run.txt", error)) << c.text;
        // The full text is compared, so any change of wording has to be made here too.
        EXPECT_EQ(error, c.error);
    }
}

TEST(AutomationScriptTest, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(AutomationScript::Load("/nonexistent/script.txt", error));
    // Only the path is looked for; the rest of the message is left open.
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}
