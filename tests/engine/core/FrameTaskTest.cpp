/*
 * Checks when coroutine tasks started by a component resume, and what ends them early. Each task
 * waits for a time or for the next frame, then records the engine's time or adds to a counter,
 * while the headless backend moves time on in fixed frames. A task belongs to the component that
 * started it: destroying that component or switching its object off drops the task.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"

using namespace engine;

namespace {
class Waiter : public Component {
public:
    std::vector<double> wakes;
    FrameTask WaitThenRecord(float seconds) {
        co_await WaitSeconds(seconds);
        wakes.push_back(GetEngine().Time());
    }
    // Counts outside the component: a task that outlived it shows even without the sanitizers.
    FrameTask WaitThenCount(float seconds, int& count) {
        co_await WaitSeconds(seconds);
        // The coroutine holds only a reference, so the caller's integer must outlive the wait.
        ++count;
    }
    FrameTask EveryFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
            wakes.push_back(GetEngine().Time());
        }
    }
    FrameTask Chain(int left) {
        co_await WaitSeconds(1.0f);
        wakes.push_back(GetEngine().Time());
        // Starts the next task from inside the one being resumed. The count includes this task, so
        // Chain(3) wakes three times, about a second apart.
        if (left > 1) StartTask(Chain(left - 1));
    }
    static void Describe(ClassDescription<Waiter>&) {}
};
const ClassRegistrar<Waiter> registrar("TaskWaiter");
}  // namespace

TEST(FrameTaskTest, WaitResumesOnFirstFrameAtLeastThatLate) {
    Engine engine;
    HeadlessBackend backend(engine);  // frames 1/60 s apart
    Waiter& w = engine.GetScene().CreateObject("w").AddComponent<Waiter>();
    backend.Step();
    const double started = engine.Time();
    w.StartTask(w.WaitThenRecord(0.03f));
    // Two frames make 0.033 s, the first time past 0.03, so the wake belongs to the second frame.
    // The spare frames would show a task that woke twice.
    backend.StepFrames(5);
    ASSERT_EQ(w.wakes.size(), 1u);
    EXPECT_GE(w.wakes[0] - started, 0.03 - 1e-9);
    EXPECT_LT(w.wakes[0] - started - backend.FrameTime(), 0.03) << "not a frame later than needed";
}

TEST(FrameTaskTest, NextFrameAndChainedTasks) {
    Engine engine;
    HeadlessBackend backend(engine);
    Waiter& w = engine.GetScene().CreateObject("w").AddComponent<Waiter>();
    w.StartTask(w.EveryFrame(3));
    EXPECT_TRUE(w.wakes.empty()) << "runs at once only up to its first wait";
    backend.StepFrames(3);
    EXPECT_EQ(w.wakes.size(), 3u);

    w.wakes.clear();
    w.StartTask(w.Chain(3));
    // Each link can wake slightly late, so the run has 0.05 s, or three frames, to spare beyond
    // the three seconds.
    backend.RunFor(3.05);
    EXPECT_EQ(w.wakes.size(), 3u);
}

TEST(FrameTaskTest, TaskEndsWithItsComponent) {
    Engine engine;
    HeadlessBackend backend(engine);
    SceneObject& o = engine.GetScene().CreateObject("w");
    Waiter& w = o.AddComponent<Waiter>();
    Waiter& living = engine.GetScene().CreateObject("living").AddComponent<Waiter>();
    int resumed = 0;
    w.StartTask(w.WaitThenRecord(0.1f));  // would touch freed memory under the sanitizers if it lived on
    w.StartTask(w.WaitThenCount(0.1f, resumed));
    living.StartTask(living.WaitThenCount(0.1f, resumed));
    engine.Destroy(o);
    backend.RunFor(0.5);
    EXPECT_EQ(resumed, 1) << "only the living component's task resumed";
}

TEST(FrameTaskTest, DeactivationStopsTasks) {
    Engine engine;
    HeadlessBackend backend(engine);
    SceneObject& o = engine.GetScene().CreateObject("w");
    Waiter& w = o.AddComponent<Waiter>();
    w.StartTask(w.WaitThenRecord(0.05f));
    // Switching off drops the task rather than pausing it: though the object is on again at once
    // and the run goes well past 0.05 s, nothing is recorded.
    o.SetActive(false);
    o.SetActive(true);
    backend.RunFor(0.2);
    EXPECT_TRUE(w.wakes.empty());
}
