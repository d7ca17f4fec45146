/*
 * Checks how long the engine may sleep between frames when nothing on the screen changes. The
 * pacer is told after each frame whether it was quiet, and only a long enough run of quiet frames
 * lets it rest. The length of the rest then comes from the engine's pending work: timed waits,
 * delayed destructions, tasks waiting a frame, and components asking for the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/platform/headless/HeadlessBackend.h"

using namespace engine;

namespace {
class Mover : public Component {
public:
    int framesToAsk = 0;
    FrameTask Wait(float seconds) { co_await WaitSeconds(seconds); }
    FrameTask OneFrame() { co_await NextFrame(); }
    void OnFrame() override {
        // Asks once in each of the next framesToAsk frames, then stops; the first test keeps the
        // count from going below zero.
        if (framesToAsk > 0 && framesToAsk--) GetEngine().AskNextFrame();
    }
    static void Describe(ClassDescription<Mover>&) {}
};
const ClassRegistrar<Mover> registrar("PacerMover");

struct QuietCase {
    const char* what;
    int quietFrames;
    bool rests;
};
}  // namespace

TEST(FramePacerTest, RestsOnlyAfterEnoughQuietFramesInARow) {
    Engine engine;
    const QuietCase cases[] = {{"no quiet frame", 0, false},
                               {"one short", FramePacer::kQuietFrames - 1, false},
                               {"enough", FramePacer::kQuietFrames, true}};
    for (const QuietCase& c : cases) {
        FramePacer pacer;
        for (int i = 0; i < c.quietFrames; ++i)
            pacer.AfterFrame(true);
        EXPECT_EQ(pacer.RestSeconds(engine) > 0, c.rests) << c.what;
    }
    FramePacer pacer;
    for (int i = 0; i < 10; ++i)
        pacer.AfterFrame(true);
    pacer.AfterFrame(false);
    EXPECT_EQ(pacer.RestSeconds(engine), 0) << "a frame that changed something starts the count again";
}

// A quiet screen sleeps until the game's next work, never past it and never longer than the longest rest.
TEST(FramePacerTest, RestLastsUntilTheNextWork) {
    Engine engine;
    HeadlessBackend backend(engine);
    Mover& mover = engine.GetScene().CreateObject("m").AddComponent<Mover>();
    backend.Step();
    FramePacer pacer;
    // The pacer is told nothing after this loop, so it stays quiet and every later change in the
    // rest comes from the engine's work alone.
    for (int i = 0; i < FramePacer::kQuietFrames; ++i)
        pacer.AfterFrame(true);
    EXPECT_EQ(pacer.RestSeconds(engine), FramePacer::kLongestRest) << "nothing waits";

    mover.StartTask(mover.Wait(0.4f));
    EXPECT_NEAR(pacer.RestSeconds(engine), 0.4, 1e-6) << "a timed wait";
    backend.RunFor(0.25);
    EXPECT_NEAR(pacer.RestSeconds(engine), 0.4 - 0.25, backend.FrameTime()) << "counted from now";

    // About 0.15 s of the task's wait is left here, so the destruction at 0.1 s is the nearer work
    // and sets the rest.
    engine.Destroy(mover.Owner().CreateChild("gone"), 0.1f);
    EXPECT_NEAR(pacer.RestSeconds(engine), 0.1, 1e-6) << "a delayed destruction";
    backend.RunFor(0.5);
    EXPECT_EQ(pacer.RestSeconds(engine), FramePacer::kLongestRest) << "both done";

    mover.StartTask(mover.OneFrame());
    EXPECT_EQ(pacer.RestSeconds(engine), 0) << "a task waiting a frame";
    // Lets the one-frame task finish, so that it cannot be the cause of the zeros below.
    backend.Step();

    // The first two steps each ask for another frame and use up the count; the third asks for
    // nothing, and the long rest returns.
    mover.framesToAsk = 2;
    backend.Step();
    EXPECT_EQ(pacer.RestSeconds(engine), 0) << "asked in the last frame";
    backend.Step();
    EXPECT_EQ(pacer.RestSeconds(engine), 0);
    backend.Step();
    EXPECT_EQ(pacer.RestSeconds(engine), FramePacer::kLongestRest) << "no longer asked";
}
