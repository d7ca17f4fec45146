// Splitting a stack in the shipped main scene, by touch as a player would: the window's "Разделить"
// and a long press on the bag slot both ask how many, move that many into a free slot and lose or make
// no unit; a full bag refuses with its notice; a short tap and a drag stay what they were, and a drag
// puts the parts together again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "inventory/InventorySlot.h"
#include "items/ItemMain.h"
#include "state/PlayerData.h"
#include "tests/screens/MainSceneFixture.h"
#include "windows/ConfirmMessage.h"
#include "windows/Message.h"

using namespace engine;

namespace {

class MainSceneSplitTest : public MainSceneFixture {
protected:
    static std::string SlotPath(int n) { return "Canvas/Inventory/Slot" + std::to_string(n); }
    InventorySlot& Slot(int n) { return *engine.GetScene().Find(SlotPath(n))->GetComponent<InventorySlot>(); }
    ItemMain* In(int n) { return Slot(n).item.Get(); }
    SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
    Vec2 At(const std::string& path) {
        const SceneObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        const Vec3 p = o->WorldPosition();
        return {p.x, p.y};
    }
    // The units of that article over the whole bag, and the slots holding it.
    int Units(const std::string& name, int* slots = nullptr) {
        int units = 0;
        if (slots) *slots = 0;
        for (int n = 1; n <= 30; ++n)
            if (const ItemMain* item = In(n); item && item->nameRus == name) {
                units += item->stack;
                if (slots) ++*slots;
            }
        return units;
    }
    std::string Toast() {
        const SceneObject* text = Find("ToastWindow/Panel/Text");
        return text ? text->GetComponent<Label>()->Text() : std::string();
    }
    ConfirmMessage* Question() {
        SceneObject* window = Find("ConfirmWindow");
        return window ? window->GetComponent<ConfirmMessage>() : nullptr;
    }
    // The title of the notice on top, or "".
    std::string Notice() {
        const SceneObject* window = Find("NoticeWindow");
        return window ? window->GetComponent<Message>()->nameText->Text() : std::string();
    }
    // The finger held still on the slot until the long press, then lifted.
    void LongPress(int n) {
        backend.PointerDown(At(SlotPath(n)));
        backend.RunFor(UiSystem::kLongPress + 0.1);
        backend.PointerUp(At(SlotPath(n)));
        backend.StepFrames(2);
    }
    // Down on one slot, over to the other in ten frames, a rest there, and up.
    void Drag(int from, int to) {
        const Vec2 a = At(SlotPath(from));
        const Vec2 b = At(SlotPath(to));
        backend.PointerDown(a);
        backend.Step();
        for (int i = 1; i <= 10; ++i) {
            backend.PointerMove({a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10});
            backend.Step();
        }
        backend.RunFor(UiSystem::kLongPress + 0.1);  // held still there: a drag is no long press
        backend.PointerUp(b);
        backend.StepFrames(3);
    }
    // The first free slot after `after`.
    int FreeSlot(int after = 0) {
        for (int n = after + 1; n <= 30; ++n)
            if (!In(n)) return n;
        return 0;
    }
    // Every free slot that takes new items gets a lamp.
    void FillTheBag() {
        ItemMain& lamp = *In(5);
        ASSERT_EQ(lamp.nameRus, "Фонарик");
        for (int n = 1; n <= PlayerData::data.BagCapacity(); ++n)
            if (!In(n)) Slot(n).PutItem(lamp);
        backend.Step();
    }
};

}  // namespace

TEST_F(MainSceneSplitTest, TheWindowsButtonSplitsByTheChosenCountAndADragMergesBack) {
    ItemMain& rounds = *In(1);
    ASSERT_EQ(rounds.nameRus, "7,62х54");
    ASSERT_EQ(rounds.stack, 20);
    const int free = FreeSlot();
    ASSERT_GT(free, 1);
    const float weight = PlayerData::data.weight;

    backend.Tap(At(SlotPath(1)));
    ASSERT_TRUE(Find("AmmoWindow/Panel/Split")->ActiveInHierarchy());
    backend.Tap(At("AmmoWindow/Panel/Split"));
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->Chosen(), 10) << "half the stack to begin with";
    backend.Tap(At("ConfirmWindow/Panel/Quantity/Less"));
    backend.Tap(At("ConfirmWindow/Panel/Quantity/Less"));
    EXPECT_EQ(Question()->descText->Text(), "«7,62х54» ×8 — в свободную ячейку, в стопке останется 12.");
    // "No" changes nothing; asked again, "yes" moves the eight.
    backend.Tap(At("ConfirmWindow/Panel/Answers/No"));
    EXPECT_EQ(rounds.stack, 20);
    EXPECT_EQ(In(free), nullptr);
    backend.Tap(At("AmmoWindow/Panel/Split"));
    for (int i = 0; i < 2; ++i)
        backend.Tap(At("ConfirmWindow/Panel/Quantity/Less"));
    backend.Tap(At("ConfirmWindow/Panel/Answers/Yes"));

    EXPECT_EQ(In(1), &rounds);
    EXPECT_EQ(rounds.stack, 12);
    ASSERT_NE(In(free), nullptr);
    EXPECT_EQ(In(free)->nameRus, "7,62х54");
    EXPECT_EQ(In(free)->stack, 8);
    int slots = 0;
    EXPECT_EQ(Units("7,62х54", &slots), 20) << "no unit made or lost";
    EXPECT_EQ(slots, 2);
    EXPECT_FLOAT_EQ(PlayerData::data.weight, weight) << "the same units weigh the same";
    EXPECT_EQ(Toast(), "Отделено: «7,62х54» ×8");
    // The window stays with its stack and shows what is left.
    ASSERT_NE(Find("AmmoWindow"), nullptr);
    EXPECT_NE(Find("AmmoWindow")->GetComponent<Message>()->descText->Text().find("(12 шт.)"),
              std::string::npos);

    // Saved as any change of the bag is, within the second.
    backend.RunFor(1.1);
    const auto saved = engine.Prefs().Find("Slot" + std::to_string(free));
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"stack\":8"), std::string::npos) << *saved;

    backend.Tap(At("AmmoWindow/Panel/CloseButton"));
    Drag(free, 1);
    EXPECT_EQ(In(1), &rounds);
    EXPECT_EQ(rounds.stack, 20);
    EXPECT_EQ(In(free), nullptr);
    EXPECT_EQ(Units("7,62х54", &slots), 20);
    EXPECT_EQ(slots, 1);
    EXPECT_EQ(Question(), nullptr) << "the drag asked nothing";
    EXPECT_EQ(Toast(), "Сложено: «7,62х54» ×8");
}

TEST_F(MainSceneSplitTest, TheButtonIsOfferedForAStackOfTwoOrMoreAndGoesWhenOneIsLeft) {
    // Two grenades: one split off, and the window of the one left offers no split.
    const int grenades = 13;
    const int free = FreeSlot();
    ASSERT_EQ(In(grenades)->nameRus, "Граната РГД-5");
    ASSERT_EQ(In(grenades)->stack, 2);
    backend.Tap(At(SlotPath(grenades)));
    backend.Tap(At("StuffWindow/Panel/Split"));
    ASSERT_NE(Question(), nullptr);
    EXPECT_FALSE(Find("ConfirmWindow/Panel/Quantity")->ActiveSelf()) << "one to split off: nothing to choose";
    backend.Tap(At("ConfirmWindow/Panel/Answers/Yes"));
    EXPECT_EQ(In(grenades)->stack, 1);
    ASSERT_NE(In(free), nullptr);
    EXPECT_EQ(In(free)->nameRus, "Граната РГД-5");
    EXPECT_EQ(In(free)->stack, 1);
    EXPECT_FALSE(Find("StuffWindow/Panel/Split")->ActiveSelf());
    EXPECT_TRUE(Find("StuffWindow/Panel/Demount")->ActiveSelf());
    backend.Tap(At("StuffWindow/Panel/CloseButton"));

    // A lamp (no stack) offers none either.
    backend.Tap(At(SlotPath(5)));
    ASSERT_NE(Find("StuffWindow"), nullptr);
    EXPECT_FALSE(Find("StuffWindow/Panel/Split")->ActiveSelf());
}

TEST_F(MainSceneSplitTest, ALongPressSplitsATapStillOpensTheWindowAndAPressThatMovesIsADrag) {
    ItemMain& rounds = *In(2);
    ASSERT_EQ(rounds.nameRus, "9х18");
    ASSERT_EQ(rounds.stack, 16);
    const int free = FreeSlot();

    // A short tap: the window, no question.
    backend.Tap(At(SlotPath(2)));
    EXPECT_NE(Find("AmmoWindow"), nullptr);
    EXPECT_EQ(Question(), nullptr);
    backend.Tap(At("AmmoWindow/Panel/CloseButton"));
    ASSERT_EQ(Find("AmmoWindow"), nullptr);

    // Held still: the question, and neither the window nor a drag once the finger is lifted.
    LongPress(2);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Find("AmmoWindow"), nullptr);
    EXPECT_EQ(In(2), &rounds);
    EXPECT_EQ(Question()->Chosen(), 8);
    backend.Tap(At("ConfirmWindow/Panel/Quantity/More"));
    backend.Tap(At("ConfirmWindow/Panel/Answers/Yes"));
    EXPECT_EQ(rounds.stack, 7);
    ASSERT_NE(In(free), nullptr);
    EXPECT_EQ(In(free)->stack, 9);
    EXPECT_EQ(Units("9х18"), 16);
    EXPECT_EQ(Toast(), "Отделено: «9х18» ×9");

    // A press that moves is a drag, however long it rests at the end: the nine go to a free slot.
    ItemMain* nine = In(free);
    const int next = FreeSlot(free);
    Drag(free, next);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(In(free), nullptr);
    ASSERT_NE(In(next), nullptr);
    EXPECT_EQ(In(next)->stack, 9);
    EXPECT_NE(In(next), nine) << "moved as a copy, as a drag does";

    // A long press on what is no stack opens its window, as a tap would.
    LongPress(5);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_NE(Find("StuffWindow"), nullptr);
}

// A window left open on a stack shows its new count at once when a long press on its slot splits it and
// when a drag stacks the units back onto it (both slots in reach beside the window).
TEST_F(MainSceneSplitTest, AWindowLeftOpenOnTheStackShowsTheCountALongPressOrADragLeaves) {
    ItemMain& rounds = *In(2);
    ASSERT_EQ(rounds.stack, 16);
    const int free = FreeSlot();
    backend.Tap(At(SlotPath(2)));
    ASSERT_NE(Find("AmmoWindow"), nullptr);
    const auto shown = [this] { return Find("AmmoWindow")->GetComponent<Message>()->descText->Text(); };
    ASSERT_NE(shown().find("(16 шт.)"), std::string::npos) << shown();

    LongPress(2);
    ASSERT_NE(Question(), nullptr) << "the slot is in reach beside the window";
    backend.Tap(At("ConfirmWindow/Panel/Answers/Yes"));
    ASSERT_EQ(rounds.stack, 8);
    EXPECT_NE(shown().find("(8 шт.)"), std::string::npos) << shown();

    // The split-off units, brought from under the window to a slot in reach, and stacked back.
    backend.Tap(At("AmmoWindow/Panel/CloseButton"));
    Drag(free, 4);
    ASSERT_EQ(In(4)->nameRus, "9х18");
    backend.Tap(At(SlotPath(2)));
    Drag(4, 2);
    ASSERT_EQ(rounds.stack, 16);
    EXPECT_NE(shown().find("(16 шт.)"), std::string::npos) << shown();
}

TEST_F(MainSceneSplitTest, AFullBagRefusesWithItsNoticeAndChangesNothing) {
    const int free = FreeSlot();
    FillTheBag();
    ASSERT_EQ(In(free)->nameRus, "Фонарик");
    ItemMain& rounds = *In(1);

    backend.Tap(At(SlotPath(1)));
    backend.Tap(At("AmmoWindow/Panel/Split"));
    EXPECT_EQ(Question(), nullptr) << "nothing to ask with nowhere to put it";
    EXPECT_EQ(Notice(), "Инвентарь полон");
    EXPECT_EQ(rounds.stack, 20);
    engine.Destroy(*Find("NoticeWindow"));
    backend.Tap(At("AmmoWindow/Panel/CloseButton"));
    backend.Step();

    LongPress(1);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(Notice(), "Инвентарь полон");
    EXPECT_EQ(rounds.stack, 20);
    EXPECT_EQ(Units("7,62х54"), 20);

    // English players read it in English.
    engine.Destroy(*Find("NoticeWindow"));
    backend.Step();
    PlayerData::data.language = "ENG";
    LongPress(1);
    EXPECT_EQ(Notice(), "Inventory full!");
    EXPECT_EQ(Units("7,62х54"), 20);
}
