/*
 * Checks the screen components one at a time on a headless engine. A test builds the few objects a
 * component needs, wires them through Ref fields, changes PlayerData or calls the component's
 * handler, then steps the backend and reads the result from labels, bars, images or the log.
 * Components that follow the record show a change after the next frame, while handlers such as
 * ChangeScale or ButtonDown act at once. Scene loads are watched through a scene source that notes
 * what was asked for and returns an empty scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/AnalyticsInit.h"
#include "screens/BarGlide.h"
#include "screens/ButtonController.h"
#include "screens/HeroTopInfo.h"
#include "screens/Map.h"
#include "screens/OpenTable.h"
#include "screens/StartScene.h"
#include "screens/WeightWarning.h"
#include "state/PlayerData.h"
#include "tests/state/RecordGuard.h"

using namespace engine;

namespace {

class ScreensTest : public ::testing::Test {
protected:
    template <class T>
    T& Make(const std::string& name) {
        return scene.CreateObject(name).AddComponent<T>();
    }

    // Members are built in this order and destroyed in reverse, so the capture listens before the
    // engine exists and until it is gone.
    Log::Capture log;
    Engine engine;
    RecordGuard record;
    HeadlessBackend backend{engine};
    // Bound once, when the fixture is built. Tests that load another scene must not use it, or
    // objects made from it, after that frame.
    Scene& scene = engine.GetScene();
};

}  // namespace

TEST_F(ScreensTest, TopBarGlidesTowardHealthAndFollowsItsMaximumAtOnce) {
    auto& top = Make<HeroTopInfo>("Top");
    auto& health = Make<Bar>("Health");
    health.SetMaxValue(100);
    top.healthSlider = Ref<Bar>(health);
    auto& hungry = Make<Label>("Hungry");
    top.hungryText = Ref<Label>(hungry);
    auto& clock = Make<Label>("Clock");
    top.currentTime = Ref<Label>(clock);

    backend.Step();
    // The glide covers 5% of the remaining distance per frame. From 0 toward a health of 25 that
    // is 1.25, then 1.25 + 23.75 x 0.05 = 2.4375.
    EXPECT_FLOAT_EQ(health.Value(), 1.25f);
    backend.Step();
    EXPECT_FLOAT_EQ(health.Value(), 2.4375f);
    EXPECT_EQ(hungry.Text(), "100");
    EXPECT_EQ(clock.Text(), "07:00");

    PlayerData::data.maxHealth = 250;
    PlayerData::data.health = 200;
    backend.Step();
    // The maximum jumps to 250 in the same frame in which the value has only begun to move toward
    // 200.
    EXPECT_FLOAT_EQ(health.MaxValue(), 250);
    EXPECT_FLOAT_EQ(health.Value(), 2.4375f + (200 - 2.4375f) * 0.05f);
}

// While a bar is a screen unit or more from its target the frames keep coming; then the screen may rest.
TEST_F(ScreensTest, AGlidingBarAsksForFramesUntilUnderAScreenUnitFromItsTarget) {
    auto& bar = Make<Bar>("Bar");
    // 200 units wide for a maximum of 100 makes one screen unit half a unit of value, the
    // threshold the count below rests on.
    bar.Owner().size = {200, 20};
    bar.SetMaxValue(100);
    int asked = 0;
    for (int frame = 0; frame < 120; ++frame) {
        backend.Step();
        BarGlide::Toward(bar, 50);
        // Work due no later than the current time means another frame is wanted at once; the
        // comparison adds 1 for such a frame.
        asked += engine.NextWork() <= engine.Time();
    }
    // The distance left is about 0.52 after 89 calls and 0.49 after 90, so the 90th call is the
    // first that does not ask.
    EXPECT_EQ(asked, 89) << "50 x 0.95^n is under half a unit of value (one on screen) after 90 frames";
    EXPECT_LT(bar.Value(), 50) << "the value itself glides on";
}

TEST_F(ScreensTest, MapZoomStaysInItsRange) {
    auto& map = Make<Map>("Map");
    SceneObject& picture = scene.CreateObject("Picture");
    map.map = Ref<SceneObject>(picture);
    map.mn_zoom = 1;
    map.mx_zoom = 3;

    struct Step {
        int change;
        int scale;
    };
    // The fourth step pushes against the upper end and stays at 3; the last would reach -2 and is
    // held at 1.
    for (const Step& s : {Step{1, 1}, Step{1, 2}, Step{1, 3}, Step{1, 3}, Step{-5, 1}}) {
        map.ChangeScale(s.change);
        EXPECT_EQ(map.Scale(), s.scale) << "after " << s.change;
        EXPECT_EQ(picture.localScale.x, static_cast<float>(s.scale));
        EXPECT_EQ(picture.localScale.z, 0);
    }

    map.Scale(10);
    EXPECT_EQ(map.Scale(), 3);
    EXPECT_EQ(picture.localScale.x, 1);  // writing the level alone leaves the picture

    map.mn_zoom = 5;  // an inverted range always gives its lower end
    // The level is 3 here, so the plain sum would not fit in an int; the expected 5 covers that
    // case too.
    map.ChangeScale(2147483647);
    EXPECT_EQ(map.Scale(), 5);
}

TEST_F(ScreensTest, ButtonShrinksWhilePressedAndReturnsToItsRestScale) {
    auto& button = Make<ButtonController>("Button");
    button.Owner().localScale = {2, 2, 1};
    backend.Step();
    button.ButtonDown();
    // Pressed is 0.9 of the rest scale, 2 x 0.9 = 1.8, so the factor applies to the object's own
    // scale and not to 1.
    EXPECT_FLOAT_EQ(button.Owner().localScale.x, 1.8f);
    EXPECT_FLOAT_EQ(button.Owner().localScale.y, 1.8f);
    EXPECT_EQ(button.Owner().localScale.z, 0);
    button.ButtonUp();
    EXPECT_FLOAT_EQ(button.Owner().localScale.x, 2);
    EXPECT_FLOAT_EQ(button.Owner().localScale.y, 2);
}

TEST_F(ScreensTest, TabClosesThePagesDimsTheButtonsAndOpensItsPage) {
    auto& tab = Make<OpenTable>("TabA");
    auto& ownImage = tab.Owner().AddComponent<Image>();
    auto& other = Make<Image>("TabB");
    SceneObject& pageA = scene.CreateObject("PageA");
    SceneObject& pageB = scene.CreateObject("PageB");
    tab.allButtons = {Ref<SceneObject>(tab.Owner()), Ref<SceneObject>(other.Owner())};
    tab.closesTabs = {Ref<SceneObject>(pageA), Ref<SceneObject>(pageB)};

    // PageA is also in closesTabs, so it ends up active only because the closing comes before the
    // opening.
    tab.OpenTab_(&pageA);
    EXPECT_TRUE(pageA.ActiveSelf());
    EXPECT_FALSE(pageB.ActiveSelf());
    EXPECT_EQ(ownImage.color, (Color{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(other.color, (Color{0.4f, 0.4f, 0.4f, 0.5f}));
    // The sound is checked by its quoted name in the log. The capture is not cleared, so the
    // second call brings the count to 2.
    EXPECT_EQ(log.Count("\"Кнопка0\""), 1);

    // No buttons: no colour changes, the sound and the page all the same.
    tab.allButtons.clear();
    other.color = {};
    tab.OpenTab_(&pageB);
    EXPECT_TRUE(pageB.ActiveSelf());
    EXPECT_EQ(other.color, Color{});
    EXPECT_EQ(log.Count("\"Кнопка0\""), 2);
}

TEST_F(ScreensTest, StartGameLoadsMainOnlyWithASavedGame) {
    std::vector<std::string> loaded;
    engine.SetSceneSource([&](Engine& e, const std::string& name) {
        loaded.push_back(name);
        return std::make_unique<Scene>(e, name);
    });
    auto& start = Make<StartScene>("Start");

    start.StartGame();
    // A requested scene loads during a frame, so without this step an empty list would prove
    // nothing.
    backend.Step();
    EXPECT_TRUE(loaded.empty());

    // The presence of the key is what counts as a saved game; an empty object is enough.
    engine.Prefs().SetString("Hero", "{}");
    start.StartGame();
    backend.Step();
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
}

TEST_F(ScreensTest, DeleteAllKeysForgetsTheGameAndEverySlotBeforeMainLoads) {
    PreferenceStore& prefs = engine.Prefs();
    bool emptyWhenLoaded = false;
    engine.SetSceneSource([&](Engine& e, const std::string& name) {
        // Read inside the source, at the moment of loading. The flag starts false, so the test
        // also fails if no scene is loaded.
        emptyWhenLoaded = !prefs.HasKey("Hero") && !prefs.HasKey("Slot7");
        return std::make_unique<Scene>(e, name);
    });
    prefs.SetString("Hero", "{}");
    prefs.SetString("Slot7", "{}");
    Make<StartScene>("Start").DeleteAllKeys();
    backend.Step();
    EXPECT_TRUE(emptyWhenLoaded);
}

TEST_F(ScreensTest, AnalyticsLabelShowsBothEventNamesOnceTheCheckIsDone) {
    auto& init = Make<AnalyticsInit>("Analytics");
    auto& label = Make<Label>("Text");
    init.text = Ref<Label>(label);
    backend.Step();  // starts the check
    Analytics::Shared().CheckDependenciesAsync().Wait();
    backend.Step();  // runs the continuation
    EXPECT_EQ(label.Text(), std::string(Analytics::kEventLevelStart) + Analytics::kEventAppOpen);
    EXPECT_TRUE(Analytics::Shared().CollectionEnabled());
}

TEST_F(ScreensTest, TheCarriedWeightTurnsToTheWarningColourOnlyAboveTheLimit) {
    SceneObject& weight = scene.CreateObject("Weight");
    auto& label = weight.AddComponent<Label>();
    const Color own{0.9f, 0.9f, 0.8f, 1};
    const Color warning{0.9f, 0.4f, 0.3f, 1};
    // The component is given only the warning colour, so the label must have its own colour before
    // the first frame.
    label.SetColor(own);
    weight.AddComponent<WeightWarning>().warning = warning;
    PlayerData::data.maxWeight = 20;
    for (const auto& [carried, shown] :
         {std::pair{26.945f, warning}, {20.0f, own}, {3.0f, own}, {20.5f, warning}}) {
        SCOPED_TRACE(carried);
        PlayerData::data.weight = carried;
        backend.Step();
        EXPECT_EQ(label.GetColor(), shown);
    }
}
