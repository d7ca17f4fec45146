// Pointer dispatch through the real frame loop: what is on top gets the press, releases go back to it,
// taps need the pointer to stay over it, and handlers may tear down what they sit on.
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Stands in for an inventory slot: what scene bindings call.
class UiTestSlot : public Component {
public:
    // The last value passed in; each call overwrites it.
    bool touch = false;
    float level = 0;
    // Grows in call order, so a test can compare the whole sequence of events and not just that
    // they happened.
    std::vector<std::string> notes;

    void touchMethod(bool t) { touch = t; }
    void Note(const std::string& text) { notes.push_back(text); }
    void Level(float v) { level = v; }

    // Bindings find operations by these strings, both the ones Watch builds and the ones in the
    // scene file, so a string changed here must change there too.
    static void Describe(ClassDescription<UiTestSlot>& d) {
        d.Operation("touchMethod", &UiTestSlot::touchMethod);
        d.Operation("Note", &UiTestSlot::Note);
        d.Operation("Level", &UiTestSlot::Level);
    }
};
// Constructed before the tests run, so the loader can create the class by name when a scene file
// asks for it.
const ClassRegistrar<UiTestSlot> registrar("UiTestSlot");

// Input goes in through the backend and is handled when a frame steps; what the handlers did is
// then read from `log` or a probe's notes. Several pointer events may be queued before one Step,
// which puts them all in the same frame.
class UiSystemTest : public ::testing::Test {
protected:
    // Uses whatever scene the engine holds at the moment, so a test that wants a fresh one must
    // call NewScene first.
    SceneObject& MakeCanvas(const std::string& name, int order) {
        SceneObject& o = engine.GetScene().CreateObject(name);
        o.AddComponent<Canvas>().sortingOrder = order;
        return o;
    }
    // Takes the centre in world units whatever the parent, so nested elements are written in
    // screen coordinates: a child at {150, 150} of a parent at {200, 200} ends up at -50, -50 from
    // it. The parent must be set before the position for this to work.
    static SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
        SceneObject& o = parent.CreateChild(name);
        o.SetWorldPosition({centre.x, centre.y, 0});
        o.size = size;
        return o;
    }
    Button& LoggingButton(SceneObject& o) {
        auto& b = o.AddComponent<Button>();
        // The name is copied into the listener, so it does not lean on the object, while `log`
        // belongs to the fixture and outlives any scene.
        b.AddListener([this, name = o.Name()] { log.push_back(name); });
        return b;
    }
    // PointerEvents on `o` noting "<name>.press", ".release", ".tap" (and ".long") on the probe.
    void Watch(SceneObject& o, UiTestSlot& probe, bool longPress = false) {
        auto& events = o.AddComponent<PointerEvents>();
        // Captures by reference, which is fine only because it is called within Watch; the binding
        // itself gets a finished string such as "A.press".
        auto note = [&](const char* what) {
            return BindingList{Binding{Ref<Component>(&probe), "Note", o.Name() + what}};
        };
        events.onPress = note(".press");
        events.onRelease = note(".release");
        events.onTap = note(".tap");
        // Bound only on request, because having a long press bound changes what a held pointer
        // does: its release is then no tap.
        if (longPress) events.onLongPress = note(".long");
    }

    // The engine stands first because the backend and the UI system are both built on it, and it
    // is destroyed after them.
    Engine engine;
    HeadlessBackend backend{engine};
    UiSystem ui{engine};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(UiSystemTest, HigherSortingOrderTakesThePressWhateverTheCreationOrder) {
    std::array<int, 3> orders{0, 50, 51};
    // next_permutation visits all six orders only when it starts from the sorted one.
    std::sort(orders.begin(), orders.end());
    do {
        // Each round starts from an empty scene, or the canvases of earlier rounds would still
        // take the pointer.
        engine.NewScene("Orders");
        log.clear();
        for (int order : orders) {
            SceneObject& canvas = MakeCanvas("Canvas" + std::to_string(order), order);
            LoggingButton(Element(canvas, std::to_string(order), {640, 360}, {300, 300}));
        }
        const std::string created =
            std::to_string(orders[0]) + "," + std::to_string(orders[1]) + "," + std::to_string(orders[2]);
        ASSERT_NE(ui.TopmostAt({640, 360}), nullptr) << created;
        EXPECT_EQ(ui.TopmostAt({640, 360})->Name(), "51") << created;
        backend.Tap({640, 360});
        EXPECT_EQ(log, std::vector<std::string>{"51"}) << created;

        // Below the lowest order in use, so the first entry passes. Orders may repeat or rise
        // along the list but not fall, which puts the topmost canvas last.
        int last = -1;
        for (const auto& e : DrawOrder::Collect(engine)) {
            EXPECT_GE(e.canvas->sortingOrder, last) << created;
            last = e.canvas->sortingOrder;
        }
    } while (std::next_permutation(orders.begin(), orders.end()));
}

TEST_F(UiSystemTest, HierarchyOrderInsideACanvasAndWhatBlocks) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    SceneObject& a = Element(canvas, "A", {200, 200}, {200, 200});  // 100..300
    LoggingButton(a);
    LoggingButton(Element(a, "C", {150, 150}, {60, 60}));               // child, drawn above A
    Element(a, "Picture", {250, 270}, {40, 40}).AddComponent<Image>();  // no handler: A takes it
    LoggingButton(Element(canvas, "B", {300, 200}, {100, 100}));        // later sibling: above A
    LoggingButton(Element(canvas, "Under", {700, 500}, {100, 100}));
    Image& shade = Element(canvas, "Shade", {700, 500}, {400, 400}).AddComponent<Image>();
    LoggingButton(Element(canvas, "Flat", {1000, 100}, {0, 50}));  // no size: not a target

    struct Case {
        Vec2 at;
        const char* topmost;
        const char* receiver;
    };
    // `topmost` is the uppermost element under the point; `receiver` is the first with a handler,
    // going up from it through its parents. At {250, 270} the picture has none, so its parent A
    // receives. At {700, 500} neither Shade nor its canvas has one, so the press is lost and does
    // not fall through to Under.
    const Case cases[] = {
        {{280, 200}, "B", "B"}, {{150, 150}, "C", "C"},         {{250, 270}, "Picture", "A"},
        {{120, 280}, "A", "A"}, {{700, 500}, "Shade", nullptr}, {{1000, 100}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SceneObject* top = ui.TopmostAt(c.at);
        SceneObject* receiver = ui.ReceiverAt(c.at);
        // Null is compared as an empty name, so hitting nothing can be listed in the same table.
        EXPECT_EQ(top ? top->Name() : "", c.topmost ? c.topmost : "") << c.at.x << "," << c.at.y;
        EXPECT_EQ(receiver ? receiver->Name() : "", c.receiver ? c.receiver : "") << c.at.x << "," << c.at.y;
    }

    backend.Tap({700, 500});
    EXPECT_TRUE(log.empty()) << "a visible image blocks the button below it";
    // Hiding the image takes it out of the way of the pointer as well as off the screen.
    shade.visible = false;
    backend.Tap({700, 500});
    EXPECT_EQ(log, std::vector<std::string>{"Under"});
    // A shadow is drawn but lets the pointer through.
    shade.visible = true;
    shade.pointerTarget = false;
    backend.Tap({700, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Under", "Under"}));
}

TEST_F(UiSystemTest, ReleaseGoesToThePressedElementButATapNeedsThePointerToStayOverIt) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    auto& probe = canvas.AddComponent<UiTestSlot>();
    Watch(Element(canvas, "A", {100, 100}, {80, 80}), probe);
    Watch(Element(canvas, "B", {400, 100}, {80, 80}), probe);
    using Notes = std::vector<std::string>;

    backend.Tap({110, 90});
    EXPECT_EQ(probe.notes, (Notes{"A.press", "A.release", "A.tap"}));

    probe.notes.clear();
    // Stepped on its own so that the pressed element can be read while the pointer is still down.
    backend.PointerDown({100, 100});
    backend.Step();
    EXPECT_EQ(ui.Pressed(), canvas.FindChild("A"));
    backend.PointerMove({400, 100});
    backend.PointerUp({400, 100});
    backend.Step();
    EXPECT_EQ(probe.notes, (Notes{"A.press", "A.release"})) << "released over B: no tap, B hears nothing";
    EXPECT_EQ(ui.Pressed(), nullptr);

    probe.notes.clear();
    // A spans x 60..140, so 300 is outside it. All four events fall in one frame, which means the
    // moves between must be looked at one by one and not only the final position.
    backend.PointerDown({100, 100});
    backend.PointerMove({300, 100});
    backend.PointerMove({100, 100});
    backend.PointerUp({100, 100});
    backend.Step();
    EXPECT_EQ(probe.notes, (Notes{"A.press", "A.release"})) << "dragged away and back is not a tap";

    probe.notes.clear();
    // A ends at 140 and the neighbour begins at 141, so going from 138 to 150 changes element
    // after only 12 units. No move is sent: the release's own position decides.
    Watch(Element(canvas, "Neighbour", {181, 100}, {80, 80}), probe);  // 141..221, next to A
    backend.PointerDown({138, 100});
    backend.PointerUp({150, 100});
    backend.Step();
    EXPECT_EQ(probe.notes, (Notes{"A.press", "A.release"})) << "a short slip onto the neighbour";

    probe.notes.clear();
    backend.PointerDown({700, 600});
    backend.PointerUp({100, 100});
    backend.Step();
    EXPECT_TRUE(probe.notes.empty()) << "a press on nothing, released over A";
}

TEST_F(UiSystemTest, APressHeldStillIsALongPressOnceAndItsReleaseIsNoTap) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    auto& probe = canvas.AddComponent<UiTestSlot>();
    Watch(Element(canvas, "A", {100, 100}, {80, 80}), probe, true);
    LoggingButton(Element(canvas, "Plain", {400, 100}, {80, 80}));
    using Notes = std::vector<std::string>;
    struct Case {
        const char* what;
        double heldFor;
        float wander;  // how far the pointer goes from the press, and comes back before the release
        Notes notes;
    };
    // The cases bracket both limits: 0.45 s is too short and 0.6 s is enough; straying 6 units is
    // forgiven and 15 is not. Even at 115 the pointer is inside A, which ends at 140, so the drag
    // can still finish as a tap.
    const Case cases[] = {
        {"held still", 1.0, 0, {"A.press", "A.long", "A.release"}},
        {"a finger's tremble", 0.6, 6, {"A.press", "A.long", "A.release"}},
        {"released a little early", 0.45, 0, {"A.press", "A.release", "A.tap"}},
        {"moved before the time: a drag, still a tap where it came back",
         0.6,
         15,
         {"A.press", "A.release", "A.tap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe.notes.clear();
        backend.PointerDown({100, 100});
        backend.Step();
        if (c.wander > 0) {
            backend.PointerMove({100 + c.wander, 100});
            // A frame is run with the pointer away, so the wandering is seen before it comes back.
            backend.Step();
            backend.PointerMove({100, 100});
        }
        backend.RunFor(c.heldFor);
        backend.PointerUp({100, 100});
        backend.Step();
        EXPECT_EQ(probe.notes, c.notes);
    }

    // A button binds no long press: held long, it still clicks.
    backend.PointerDown({400, 100});
    // Twice as long as a long press needs, to show that time alone does not cost this button its
    // click.
    backend.RunFor(1.0);
    backend.PointerUp({400, 100});
    backend.Step();
    EXPECT_EQ(log, Notes{"Plain"});

    // On a screen of four frames a second the time alone is no long press: a drag's first moves would
    // come too late to be seen. Ten frames are.
    probe.notes.clear();
    backend.PointerDown({100, 100});
    // Nine held frames make 2.25 s, far beyond the 0.6 s that was enough above, yet the long press
    // must wait for one frame more.
    for (int frame = 0; frame < 10; ++frame)  // the press, then nine frames held
        engine.Step(0.25);
    EXPECT_EQ(probe.notes, Notes{"A.press"});
    engine.Step(0.25);
    EXPECT_EQ(probe.notes, (Notes{"A.press", "A.long"}));
    // Ends the press so that none is left open when the fixture is torn down.
    backend.PointerUp({100, 100});
    backend.Step();
}

TEST_F(UiSystemTest, SceneFileBindingsCallOperationsWithTheirArgumentsOrTheControlsValue) {
    const std::string root = std::string(PUSTOSH_FIXTURES) + "/ui";
    SceneLoader loader(root);
    std::vector<std::string> problems;
    auto scene = loader.Load(engine, "UiBindings", problems);
    ASSERT_TRUE(scene) << (problems.empty() ? "" : problems.front());
    // Loading only builds the scene; the engine runs it from here on, so objects are looked up
    // through the engine and no longer through `scene`.
    engine.RunScene(std::move(scene));
    auto* slot = engine.GetScene().Find("Canvas/Slot1")->GetComponent<UiTestSlot>();
    auto* slider = engine.GetScene().Find("Canvas/Volume")->GetComponent<Slider>();
    EXPECT_EQ(slider->Value(), 10) << "the scene's 99 is clamped to the range";
    EXPECT_EQ(slot->level, 0) << "clamping at creation tells nobody";

    backend.PointerDown({100, 100});
    backend.Step();
    EXPECT_TRUE(slot->touch);
    backend.PointerUp({100, 100});
    backend.Step();
    EXPECT_FALSE(slot->touch);
    EXPECT_EQ(slot->notes, std::vector<std::string>{"tapped"});

    // No fixed argument takes part here: the toggle hands its state to the same operation the
    // slot's press and release call, on at the first tap and off at the second.
    backend.Tap({300, 100});
    EXPECT_TRUE(slot->touch) << "the toggle passes its new state";
    backend.Tap({300, 100});
    EXPECT_FALSE(slot->touch);

    // The range runs from 0 to 10, so 50 of the 200 units give 2.5.
    backend.PointerDown({550, 100});  // a quarter across 500..700
    backend.Step();
    EXPECT_FLOAT_EQ(slot->level, 2.5f);
    // The slider was pressed, so it keeps following the pointer outside its own rectangle.
    backend.PointerMove({800, 100});  // past the right edge: the top of the range
    backend.PointerUp({800, 100});
    backend.Step();
    EXPECT_FLOAT_EQ(slot->level, 10);

    // Emptied so that the count below is of this load alone. Both bad bindings must be reported,
    // so loading may not stop at the first.
    problems.clear();
    EXPECT_FALSE(loader.Load(engine, "MissingArgument", problems));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("touchMethod"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Note"), std::string::npos) << problems[1];
}

TEST_F(UiSystemTest, ListenersMayDestroyTheirOwnWindowOrReplaceTheScene) {
    SceneObject& window = MakeCanvas("Window", 50);
    SceneObject& close = Element(window, "Close", {640, 360}, {100, 50});
    Button& button = close.AddComponent<Button>();
    // Unlike the plain reference `button`, this can be asked whether the component still exists
    // after the window is destroyed.
    Ref<Button> ref(button);
    bool secondRan = false;
    // Runs first and destroys the window that holds the button; the second listener must still be
    // called, so the click may not depend on the button living on.
    button.AddListener([&] { engine.Destroy(window); });
    button.AddListener([&] {
        secondRan = true;
        EXPECT_TRUE(ref.Empty()) << "references read empty at once";
    });
    backend.Tap({640, 360});
    EXPECT_TRUE(secondRan);
    EXPECT_EQ(engine.GetScene().Find("Window"), nullptr);
    backend.Tap({640, 360});  // nothing left there

    // Replacing the scene frees the button during its own click, with more handlers on it to come.
    SceneObject& menu = MakeCanvas("Menu", 0);
    SceneObject& start = Element(menu, "Start", {640, 360}, {100, 50});
    Button& startButton = start.AddComponent<Button>();
    // From this call on `menu`, `start`, `startButton` and `probe` belong to a scene that is gone,
    // so the checks after the tap use only the engine and the local counter.
    startButton.AddListener([&] { engine.NewScene("Next"); });
    int after = 0;
    startButton.AddListener([&] { ++after; });
    auto& probe = menu.AddComponent<UiTestSlot>();
    Watch(start, probe);
    backend.Tap({640, 360});
    EXPECT_EQ(engine.GetScene().Name(), "Next");
    EXPECT_EQ(after, 1);
}

TEST_F(UiSystemTest, ListenersAddedOrClearedDuringAClickWaitForTheNextOne) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    Button& button = LoggingButton(Element(canvas, "Ok", {640, 360}, {100, 50}));
    // Scene bindings and listeners added in code are kept apart: RemoveAllListeners empties only
    // the second kind, so this one notes both clicks.
    button.onClick = {
        Binding{Ref<Component>(&canvas.AddComponent<UiTestSlot>()), "Note", std::string("bound")}};
    // Clears the list it is being called from and then still reads its own captures, so the
    // running listener must stay alive until it returns. It removes itself too, which is why the
    // second click adds nothing further.
    button.AddListener([&] {
        button.RemoveAllListeners();
        // `name` is captured by value because the loop is long over when the second click reads
        // it.
        for (const char* name : {"added1", "added2", "added3"})
            button.AddListener([&, name] { log.push_back(name); });
    });
    button.Click();
    EXPECT_EQ(log, std::vector<std::string>{"Ok"});
    button.Click();
    EXPECT_EQ(log, (std::vector<std::string>{"Ok", "added1", "added2", "added3"}));
    EXPECT_EQ(canvas.GetComponent<UiTestSlot>()->notes.size(), 2u) << "the scene's bindings stay";

    // The four entries are one from the first click and three from the second; a button that is
    // not interactable adds none.
    button.interactable = false;
    backend.Tap({640, 360});
    EXPECT_EQ(log.size(), 4u);
}
