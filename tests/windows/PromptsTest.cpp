// The yes/no window and the short message, in the shipped main scene and tapped where a player taps:
// "no" and the dimmed screen change nothing, "yes" runs the action once, and a short message replaces
// the one before it and leaves by itself.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "state/PlayerData.h"
#include "tests/screens/MainSceneFixture.h"
#include "windows/ConfirmAction.h"
#include "windows/ConfirmMessage.h"
#include "windows/ToastMessage.h"

using namespace engine;

namespace {

class PromptsTest : public MainSceneFixture {};

TEST_F(PromptsTest, NoAndTheDimmedScreenChangeNothingYesActsOnce) {
    int runs = 0;
    ASSERT_NE(ConfirmMessage::Ask(engine, "Удалить?", "Противогаз пропадёт.", [&] { ++runs; }), nullptr);
    backend.RunFor(0.3);
    EXPECT_EQ(TextOf("ConfirmWindow/Panel/Title"), "Удалить?");
    EXPECT_EQ(TextOf("ConfirmWindow/Panel/Answers/No/Caption"), "Нет");

    // A tap beside the window, on a bag slot, reaches neither the slot nor the answer.
    backend.Tap(At("Canvas/Inventory/Slot1"));
    backend.Step();
    EXPECT_EQ(OpenCount("ConfirmWindow"), 1);
    EXPECT_EQ(OpenCount("HeadWindow") + OpenCount("BodyWindow") + OpenCount("ConsumablesWindow"), 0);

    backend.Tap(At("ConfirmWindow/Panel/Answers/No"));
    backend.Step();
    EXPECT_EQ(OpenCount("ConfirmWindow"), 0);
    EXPECT_EQ(runs, 0);

    ConfirmMessage::Ask(engine, "Удалить?", "", [&] { ++runs; });
    backend.RunFor(0.3);
    const Vec2 yes = At("ConfirmWindow/Panel/Answers/Yes");
    backend.Tap(yes);
    backend.Tap(yes);
    backend.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(OpenCount("ConfirmWindow"), 0);
}

TEST_F(PromptsTest, ASceneConfirmationRunsItsBindingsOnYesInThePlayersLanguage) {
    PlayerData::data.language = "ENG";
    SceneObject& asker = engine.GetScene().CreateObject("Asker");
    auto& action = asker.AddComponent<ConfirmAction>();
    action.titleRus = "Новая игра";
    action.titleEng = "New game";
    SceneObject& settings = *engine.GetScene().Find("Canvas/Settings");
    ASSERT_FALSE(settings.ActiveSelf());
    // The gear's own switch opens the settings: a binding any scene could hold.
    auto* gear = engine.GetScene().Find("Canvas/SettingsButton")->GetComponent<Button>();
    ASSERT_NE(gear, nullptr);
    action.onYes = gear->onClick;
    action.Ask();
    backend.RunFor(0.3);
    EXPECT_EQ(TextOf("ConfirmWindow/Panel/Title"), "New game");
    EXPECT_EQ(TextOf("ConfirmWindow/Panel/Answers/Yes/Caption"), "Yes");
    backend.Tap(At("ConfirmWindow/Panel/Answers/Yes"));
    backend.Step();
    EXPECT_TRUE(settings.ActiveSelf());
}

TEST_F(PromptsTest, AShortMessageTakesThePlaceOfTheLastAndLeavesByItself) {
    ToastMessage::Show(engine, "Надето: Противогаз");
    backend.Step();
    ToastMessage::Show(engine, "+35 здоровья");
    backend.Step();
    EXPECT_EQ(OpenCount("ToastWindow"), 1);
    EXPECT_EQ(TextOf("ToastWindow/Panel/Text"), "+35 здоровья");
    // A window the player opens while it shows draws under it.
    backend.Tap(At("Canvas/Inventory/Slot1"));
    backend.Step();
    const auto order = [this](const char* window) {
        return engine.GetScene().Find(window)->GetComponent<Canvas>()->sortingOrder;
    };
    ASSERT_EQ(OpenCount("AmmoWindow"), 1);
    EXPECT_GT(order("ToastWindow"), order("AmmoWindow"));
    backend.RunFor(2.1);
    EXPECT_EQ(OpenCount("ToastWindow"), 0);
}

}  // namespace

TEST_F(PromptsTest, TheSettingsCloseByTheirControlAndByATapOutsideButNotInside) {
    SceneObject& settings = *engine.GetScene().Find("Canvas/Settings");
    const auto open = [&] {
        backend.Tap(At("Canvas/SettingsButton"));
        backend.RunFor(0.3);
        ASSERT_TRUE(settings.ActiveSelf());
    };
    open();
    backend.Tap(At("Canvas/Settings/Header"));
    EXPECT_TRUE(settings.ActiveSelf()) << "a tap inside keeps it";
    backend.Tap(At("Canvas/Settings/Close"));
    EXPECT_FALSE(settings.ActiveSelf());
    open();
    backend.Tap(At("Canvas/Tabs/MapTab"));
    EXPECT_FALSE(settings.ActiveSelf()) << "a tap outside closes it";
    EXPECT_TRUE(engine.GetScene().Find("Canvas/Pages/MapPage")->ActiveSelf())
        << "and still reaches what it hit";
    open();
    backend.Tap(At("Canvas/SettingsButton"));
    EXPECT_FALSE(settings.ActiveSelf()) << "the gear closes it once, not twice";
}
