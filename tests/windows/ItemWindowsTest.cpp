// The detail windows: what each shows, which buttons each binds to its very item, the reload button's
// identity rule, several windows for one item, and presses after the item is gone.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "items/Ammo.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Consumables.h"
#include "items/Head.h"
#include "items/Stuff.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/items/ItemScene.h"
#include "windows/AmmoMessage.h"
#include "windows/BackpackMessage.h"
#include "windows/BodyMessage.h"
#include "windows/ConsumablesMessage.h"
#include "windows/HeadMessage.h"
#include "windows/StuffMessage.h"
#include "windows/WeaponOneMessage.h"
#include "windows/WeaponTwoMessage.h"

using namespace engine;

namespace {

// The buttons of a window that got an action, by their object names.
std::vector<std::string> Bound(const Message& window) {
    // Looks at direct children only and keeps their order, so the expected lists must name the
    // buttons in the order they stand in the window.
    std::vector<std::string> names;
    for (const auto& child : window.Owner().Children())
        if (auto* button = child->GetComponent<Button>(); button && button->ListenerCount() > 0)
            names.push_back(child->Name());
    return names;
}

template <class Window>
Window& Only(ItemScene& scene, const std::string& name) {
    // A wrong count fails the test without stopping it. With several windows the first is
    // returned; with none, at(0) throws instead of reading past the end.
    auto windows = scene.Windows(name);
    EXPECT_EQ(windows.size(), 1u);
    return *dynamic_cast<Window*>(windows.at(0));
}

}  // namespace

TEST(ItemWindowsTest, EachKindOpensItsWindowWithItsTextsPictureAndButtons) {
    ItemScene scene;
    struct Case {
        ItemMain* item;
        const char* window;
        std::vector<std::string> buttons;
    };
    // All items share one scene, but each case has its own window name, so windows left open by
    // earlier cases do not disturb the count in Only().
    const Case cases[] = {
        {&scene.Item<Head>("Каска"), "HeadWindow", {"Use", "Repair", "Demount"}},
        {&scene.Item<Body>("Бронежилет"), "BodyWindow", {"Use", "Repair", "Demount"}},
        {&scene.Item<Backpack>("Вещмешок"), "BackpackWindow", {"Use", "Repair", "Demount"}},
        {&scene.Item<WeaponOne>("АК-74"), "WeaponOneWindow", {"Use", "Repair", "Delete"}},
        {&scene.Item<WeaponTwo>("ПМ"), "WeaponTwoWindow", {"Use", "Repair", "Delete"}},
        {&scene.Item<Stuff>("Фонарик"), "StuffWindow", {"Demount"}},
        {&scene.Item<Consumables>("Аптечка"), "ConsumablesWindow", {"Use", "Delete"}},
        {&scene.Item<Ammo>("9х18"), "AmmoWindow", {"Delete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.item->quality = "rare";
        c.item->informationRus = "Сведения";
        c.item->informationEng = "About";
        c.item->sprite = std::make_shared<const Picture>(Picture{"Image/x", {}});
        // Composes the item's description as well as opening the window, which is why the
        // description is compared only after this call.
        c.item->FillMainMessage();
        auto& window = Only<ItemMessage>(scene, c.window);
        EXPECT_EQ(window.nameText->Text(), c.item->nameRus);
        EXPECT_EQ(window.descText->Text(), c.item->description);
        EXPECT_FALSE(c.item->description.empty());
        EXPECT_EQ(window.qualityText->Text(), "<color=#a3cc62>редкий</color>");
        // The information first; a backpack adds its slots.
        EXPECT_EQ(window.information->Text().rfind("Сведения", 0), 0U);
        EXPECT_EQ(Bound(window), c.buttons);
        EXPECT_EQ(window.image->picture, nullptr);  // until the window starts
        scene.backend.Step();
        EXPECT_EQ(window.image->picture, c.item->sprite);

        // The Russian window stays open, so the English one is a second window of the same name
        // and is taken with back(). The language is set back at the end of the loop because the
        // next case starts with Russian texts.
        PlayerData::data.language = "ENG";
        c.item->nameEng = "English";
        c.item->FillMainMessage();
        const Message& english = *scene.Windows(c.window).back();
        EXPECT_EQ(english.nameText->Text(), "English");
        // The kind composes no English; the window shows lines of the item's figures instead.
        EXPECT_EQ(c.item->description, "");
        EXPECT_NE(english.descText->Text().find("Price: <color=white>"), std::string::npos);
        // rfind with position 0 can match only at the very start, so a result of 0 means the text
        // begins with this word.
        EXPECT_EQ(english.information->Text().rfind("About", 0), 0U);
        PlayerData::data.language = "RUS";
    }
    EXPECT_TRUE(scene.Sounds().empty());  // opening a window plays nothing
}

TEST(ItemWindowsTest, ReloadIsOfferedOnlyForTheVeryWeaponInHand) {
    ItemScene scene;
    auto& inHand = scene.Item<WeaponOne>("АК-74");
    auto& same = scene.Item<WeaponOne>("АК-74");  // equal, but not the one worn
    auto& second = scene.Item<WeaponTwo>("ПМ");
    PlayerData::data.weaponOne = Ref<WeaponOne>(inHand);
    PlayerData::data.weaponTwo = Ref<WeaponTwo>(second);

    // The opening order fixes the indices below: the spare's window becomes ones[0] and the worn
    // weapon's ones[1].
    same.FillMainMessage();
    inHand.FillMainMessage();
    second.FillMainMessage();
    auto ones = scene.Windows("WeaponOneWindow");
    ASSERT_EQ(ones.size(), 2u);
    auto& spare = *dynamic_cast<WeaponOneMessage*>(ones[0]);
    auto& worn = *dynamic_cast<WeaponOneMessage*>(ones[1]);
    EXPECT_FALSE(spare.reloadButton->Owner().ActiveSelf());
    // The button must be unbound as well as hidden, so that no action is left on it.
    EXPECT_EQ(spare.reloadButton->ListenerCount(), 0u);
    EXPECT_TRUE(worn.reloadButton->Owner().ActiveSelf());
    EXPECT_EQ(Bound(worn), (std::vector<std::string>{"Use", "Repair", "Delete", "Reload"}));
    auto& two = Only<WeaponTwoMessage>(scene, "WeaponTwoWindow");
    EXPECT_TRUE(two.reloadButton->Owner().ActiveSelf());

    // With the place emptied, a newly opened window for the same weapon must no longer offer the
    // reload. The earlier window is still open, hence back().
    PlayerData::data.weaponTwo = nullptr;
    second.FillMainMessage();
    auto& notWorn = *dynamic_cast<WeaponTwoMessage*>(scene.Windows("WeaponTwoWindow").back());
    EXPECT_FALSE(notWorn.reloadButton->Owner().ActiveSelf());

    // Cleared so that the sounds read below come from this press alone.
    scene.log.Clear();
    ItemScene::Press(worn.reloadButton);
    EXPECT_EQ(scene.Sounds(), std::vector<std::string>{"перезарядка"});
}

TEST(ItemWindowsTest, TwoWindowsForOneItemEachActOnItAndTheActingOneShowsTheNewFigures) {
    ItemScene scene;
    auto& head = scene.Item<Head>("Каска", [](Head& h) { h.durability = 50; });
    head.FillMainMessage();
    head.FillMainMessage();
    auto windows = scene.Windows("HeadWindow");
    ASSERT_EQ(windows.size(), 2u);
    // Only the difference matters: the window opened later sorts one higher and so lies on top of
    // the first.
    const int first = windows[0]->Owner().GetComponent<Canvas>()->sortingOrder;
    EXPECT_EQ(windows[1]->Owner().GetComponent<Canvas>()->sortingOrder, first + 1);

    // Taken before the press, to show that the open window rewrites its text in place: durability
    // goes from 50 to 100 and the line then reads 100/100.
    const std::string before = windows[1]->descText->Text();
    ItemScene::Press(dynamic_cast<HeadMessage*>(windows[1])->repairButton);
    EXPECT_EQ(head.durability, 100);
    EXPECT_NE(windows[1]->descText->Text(), before);
    EXPECT_NE(windows[1]->descText->Text().find("100/100"), std::string::npos);
    // Worn down again so that the first window's button has something to restore. Reaching 100
    // once more proves that opening the second window did not take the binding away from the
    // first.
    head.durability = 60;
    ItemScene::Press(dynamic_cast<HeadMessage*>(windows[0])->repairButton);
    EXPECT_EQ(head.durability, 100);
}

TEST(ItemWindowsTest, APressAfterTheItemIsGoneDoesNothingAndClosesTheWindow) {
    ItemScene scene;
    auto& food = scene.Item<Consumables>("Аптечка", [](Consumables& c) { c.health = 10; });
    food.FillMainMessage();
    food.FillMainMessage();
    // Both windows are fetched while the item still exists; the second is pressed later, after the
    // first has used the item up.
    auto windows = scene.Windows("ConsumablesWindow");
    ASSERT_EQ(windows.size(), 2u);
    auto& first = *dynamic_cast<ConsumablesMessage*>(windows[0]);
    auto& second = *dynamic_cast<ConsumablesMessage*>(windows[1]);

    // The medkit restores 10, so one use gives 50 + 10 = 60. A second use would show as 70, which
    // the check after the other window's press rules out.
    PlayerData::data.health = 50;
    ItemScene::Press(first.useButton);  // the last unit
    EXPECT_EQ(PlayerData::data.health, 60);
    EXPECT_EQ(scene.Windows("ConsumablesWindow").size(), 1u);  // the window of the used-up item goes
    scene.log.Clear();
    ItemScene::Press(second.useButton);
    EXPECT_EQ(PlayerData::data.health, 60);
    EXPECT_TRUE(scene.Sounds().empty());
    // The second window is looked for only after a step, whereas the window that used the item up
    // is already missing right after its press.
    scene.backend.Step();
    EXPECT_TRUE(scene.Windows("ConsumablesWindow").empty());
}

TEST(ItemWindowsTest, PuttingOnOrDismantlingClosesTheWindowAndRefusalsKeepIt) {
    ItemScene scene;
    auto& helmet = scene.Item<Head>("Каска", [](Head& h) { h.durability = 50; });
    helmet.FillMainMessage();
    auto& headWindow = Only<HeadMessage>(scene, "HeadWindow");
    ItemScene::Press(headWindow.useButton);  // a copy is worn, the item itself goes
    ASSERT_TRUE(PlayerData::data.head);
    // Only the address of the original is compared here; the helmet reference must not be read any
    // more, since its item is gone.
    EXPECT_NE(PlayerData::data.head.Get(), &helmet);
    EXPECT_TRUE(scene.Windows("HeadWindow").empty());

    // The worn one's window offers no "put on"; dismantling it asks, and is refused silently.
    PlayerData::data.head->FillMainMessage();
    // Only() expects exactly one window, which holds because the bag item's window closed when the
    // helmet was put on.
    auto& wornWindow = Only<HeadMessage>(scene, "HeadWindow");
    EXPECT_FALSE(wornWindow.useButton->Owner().ActiveSelf());
    ItemScene::Press(wornWindow.demountButton);
    // Asserts that a question was really open to be answered. Even after a yes the worn helmet
    // stays in place and its window remains.
    ASSERT_TRUE(scene.Answer(true));
    EXPECT_TRUE(PlayerData::data.head);
    EXPECT_EQ(scene.Windows("HeadWindow").size(), 1u);

    auto& grenade = scene.Item<Stuff>("Граната РГД-5", [](Stuff& s) { s.weight = 1; });
    grenade.FillMainMessage();
    auto& stuffWindow = Only<StuffMessage>(scene, "StuffWindow");
    // The hero carries 5 and the grenade weighs 1, so the weight must stay 5 through the question
    // and the "no", and become 5 - 1 = 4 only after the "yes".
    PlayerData::data.weight = 5;
    ItemScene::Press(stuffWindow.demountButton);
    EXPECT_EQ(PlayerData::data.weight, 5) << "dismantling asks first";
    ASSERT_TRUE(scene.Answer(false));
    EXPECT_EQ(PlayerData::data.weight, 5);
    EXPECT_EQ(scene.Windows("StuffWindow").size(), 1u);
    // The same window is pressed again: a refusal must leave its button working, not just leave
    // the window on screen.
    ItemScene::Press(stuffWindow.demountButton);
    ASSERT_TRUE(scene.Answer(true));
    EXPECT_EQ(PlayerData::data.weight, 4);
    EXPECT_TRUE(scene.Windows("StuffWindow").empty());
}
