// Components record their calls; the test drives frames by hand and checks the order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// One list shared by every recorder, so the order of calls between different objects can be
// checked too.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Writes each lifecycle call to the shared list as its label, a dot and the call's name.
// Components on an active object get their create and enable calls while being added, before a
// test can change the label, so those appear under "r".
class Recorder : public Component {
public:
    std::string label = "r";
    int value = 0;

    void OnCreate() override { Calls().push_back(label + ".create"); }
    void OnEnable() override { Calls().push_back(label + ".enable"); }
    void OnStart() override { Calls().push_back(label + ".start"); }
    void OnFrame() override { Calls().push_back(label + ".frame"); }
    void OnAfterFrame() override { Calls().push_back(label + ".after"); }
    void OnPhysicsStep() override { Calls().push_back(label + ".physics"); }
    void OnDisable() override { Calls().push_back(label + ".disable"); }
    void OnQuit() override { Calls().push_back(label + ".quit"); }
    void OnDestroyed() override { Calls().push_back(label + ".destroyed"); }

    static void Describe(ClassDescription<Recorder>& d) {
        d.Field("label", &Recorder::label);
        d.Field("value", &Recorder::value);
    }
};
const ClassRegistrar<Recorder> registrar("LifecycleRecorder");

class LifecycleTest : public ::testing::Test {
protected:
    // The list outlives the fixture, so calls left from an earlier test would otherwise open this
    // one's.
    void SetUp() override { Calls().clear(); }
    // Leaves the list empty, so tests that check the creation calls add the component directly
    // instead.
    Recorder& Add(SceneObject& o, const std::string& label) {
        auto& r = o.AddComponent<Recorder>();
        r.label = label;
        Calls().clear();  // creation ran with the default label
        return r;
    }
    Engine engine;
    // Declared after the engine because it is built from it, and so is also destroyed before it.
    HeadlessBackend backend{engine};
};

// Mostly used to drop physics calls: fixed steps of 0.02 s do not line up with the backend's
// frames, so their number differs from frame to frame. A suffix with a label, such as "b.frame",
// drops one object's calls only.
std::vector<std::string> Without(const std::vector<std::string>& calls, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (!c.ends_with(suffix)) out.push_back(c);
    return out;
}

}  // namespace

TEST_F(LifecycleTest, CreateEnableStartThenFramesInOrder) {
    SceneObject& o = engine.GetScene().CreateObject("o");
    o.AddComponent<Recorder>();
    // Both calls run inside AddComponent; the start call waits for the first frame and comes only
    // once.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.create", "r.enable"}));
    Calls().clear();
    backend.StepFrames(2);
    EXPECT_EQ(Without(Calls(), ".physics"),
              (std::vector<std::string>{"r.start", "r.frame", "r.after", "r.frame", "r.after"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowElapsedTime) {
    SceneObject& o = engine.GetScene().CreateObject("o");
    Add(o, "r");
    engine.Step(0.1);  // five fixed steps of 0.02 s
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r.physics"), 5);
    Calls().clear();
    // Half a fixed step runs no physics, but the time is carried over: the next 0.01 s completes
    // 0.02 s and gives one step.
    engine.Step(0.01);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r.physics"), 0);
    engine.Step(0.01);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r.physics"), 1);
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeCreation) {
    SceneObject& o = engine.GetScene().CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Recorder>();
    backend.StepFrames(1);
    EXPECT_TRUE(Calls().empty());
    o.SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.create", "r.enable"}));
    Calls().clear();
    // Creation happens once in a component's life, so switching off and on again repeats only the
    // enable call.
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.disable", "r.enable"}));
}

TEST_F(LifecycleTest, CopyRunsCreationAtOnceAndStartBeforeItsFirstFrame) {
    SceneObject& tmpl = engine.GetScene().CreateTemplate("t");
    auto& r = tmpl.AddComponent<Recorder>();
    // No calls have run on the template, so the label can be set directly. The copy's create call
    // already carries it, which shows that fields are filled in before creation.
    r.label = "copy";
    r.value = 7;
    EXPECT_TRUE(Calls().empty()) << "templates get no lifecycle calls";
    SceneObject& copy = engine.Copy(tmpl);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"copy.create", "copy.enable"}));
    EXPECT_EQ(copy.GetComponent<Recorder>()->value, 7);
    Calls().clear();
    backend.StepFrames(1);
    EXPECT_EQ(Without(Calls(), ".physics").front(), "copy.start");
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameAndAfterDelay) {
    SceneObject& a = engine.GetScene().CreateObject("a");
    SceneObject& b = engine.GetScene().CreateObject("b");
    Add(a, "a");
    Add(b, "b");
    backend.Step();
    Calls().clear();
    engine.Destroy(a);
    engine.Destroy(b, 0.1f);
    backend.Step();
    // Once marked, a gets no frame or after-frame call, yet it is disabled and destroyed only
    // after b's after-frame call, at the end of the frame.
    EXPECT_EQ(Without(Without(Calls(), ".physics"), "b.frame"),
              (std::vector<std::string>{"b.after", "a.disable", "a.destroyed"}));
    Calls().clear();
    // Together with the step above this runs past b's delay of 0.1 s.
    backend.RunFor(0.1);
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "b.destroyed"), Calls().end());
    EXPECT_EQ(engine.GetScene().Roots().size(), 0u);
}

TEST_F(LifecycleTest, CopyComponentFindsItsCopyWhenASiblingWasDestroyedThisFrame) {
    SceneObject& o = engine.GetScene().CreateObject("o");
    Recorder& first = Add(o, "first");
    Recorder& second = Add(o, "second");
    second.value = 42;
    engine.Destroy(first);
    // Copies the whole owning object and returns the component that matches second. The destroyed
    // sibling is not copied, so second's match is the first component there, and counting
    // positions with the sibling included would miss it.
    Recorder& copy = engine.CopyComponent(second);
    EXPECT_EQ(copy.value, 42);
    EXPECT_EQ(copy.Owner().Components().size(), 1u);
}

namespace {
// Switches its own object off as soon as it is enabled.
class SelfSwitcher : public Component {
public:
    void OnEnable() override { Owner().SetActive(false); }
    static void Describe(ClassDescription<SelfSwitcher>&) {}
};
const ClassRegistrar<SelfSwitcher> switcherRegistrar("LifecycleSelfSwitcher");
}  // namespace

TEST_F(LifecycleTest, AnObjectSwitchedOffByItsOwnEnableCallTakesItsChildrenAlong) {
    SceneObject& parent = engine.GetScene().CreateObject("parent");
    // Off before the component is added, so that its enable call waits for the SetActive(true)
    // below.
    parent.SetActive(false);
    parent.AddComponent<SelfSwitcher>();
    SceneObject& child = parent.CreateChild("child");
    Add(child, "child");
    // The enable call switches the parent off while this call is still switching the tree on, so
    // the outer call must not go on to leave the child active.
    parent.SetActive(true);
    EXPECT_FALSE(parent.ActiveInHierarchy());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Calls().clear();
    backend.StepFrames(2);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Calls().empty()) << Calls().front();
}

TEST_F(LifecycleTest, QuitRunsQuitCallsOnce) {
    SceneObject& o = engine.GetScene().CreateObject("o");
    Add(o, "r");
    // The quit calls run inside Quit itself, without a frame; the second Quit adds none.
    engine.Quit();
    engine.Quit();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.quit"}));
    EXPECT_FALSE(engine.Running());
}
