// The shipped item window templates in the main scene, driven by taps where a player would tap: the
// buttons reach the item, the reload button only appears for the weapon in hand, the close control
// takes the window away, putting things on again and again leaves nothing behind in the scene, and a
// worn item's window takes it off into the bag, once, for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Label.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "tests/screens/MainSceneFixture.h"
#include "windows/Message.h"

using namespace engine;

namespace {

int CountObjects(const SceneObject& object) {
    int n = 1;
    for (const auto& child : object.Children())
        n += CountObjects(*child);
    return n;
}

class MainSceneItemWindowsTest : public MainSceneFixture {
protected:
    // A started copy of a catalogue item.
    template <class T>
    T& FromCatalogue(const std::string& path) {
        T& item = *engine.Copy(*engine.GetScene().Find("template:" + path)).GetComponent<T>();
        backend.Step();
        return item;
    }

    int Objects() {
        int n = 0;
        for (const auto& root : engine.GetScene().Roots())
            n += CountObjects(*root);
        return n;
    }
    // The first bag slot holding an item of the kind, or "".
    template <class Kind>
    std::string SlotWith() {
        for (int i = 1; i <= 30; ++i) {
            const std::string path = "Canvas/Inventory/Slot" + std::to_string(i);
            const auto* slot = engine.GetScene().Find(path)->GetComponent<InventorySlot>();
            if (slot->item && dynamic_cast<Kind*>(slot->item.Get())) return path;
        }
        return "";
    }
    // How many items of that name the hero has, in the bag and worn.
    int Held(const std::string& nameRus) {
        int n = 0;
        for (int i = 1; i <= 30; ++i) {
            const auto* slot = engine.GetScene()
                                   .Find("Canvas/Inventory/Slot" + std::to_string(i))
                                   ->GetComponent<InventorySlot>();
            if (slot->item && slot->item->nameRus == nameRus) ++n;
        }
        PlayerData::data.ForEachWorn([&](PlayerData::Data::Place, const auto& worn) {
            if (worn && worn->nameRus == nameRus) ++n;
        });
        return n;
    }
    std::string Toast() {
        const SceneObject* text = engine.GetScene().Find("ToastWindow/Panel/Text");
        return text ? text->GetComponent<Label>()->Text() : std::string();
    }
    bool Shown(const std::string& path) {
        const SceneObject* o = engine.GetScene().Find(path);
        return o && o->ActiveInHierarchy();
    }
    // A tap on the item's slot and on its window's use button; true when the worn place took another
    // item and the window went with the item.
    template <class Kind>
    bool PutOn(const std::string& window, const Ref<Kind>& place) {
        const std::string slot = SlotWith<Kind>();
        if (slot.empty()) return false;
        const Kind* before = place.Get();
        backend.Tap(At(slot));
        backend.Tap(At(window + "/Panel/Use"));
        backend.RunFor(0.1);  // the item taken off lands
        return place.Get() != before && engine.GetScene().Find(window) == nullptr;
    }
};

}  // namespace

TEST_F(MainSceneItemWindowsTest, ArmourWindowShowsTheItemAndItsRepairButtonRepairsIt) {
    auto& helmet = FromCatalogue<Head>("CatalogueHead/Каска");
    helmet.durability = 30;
    helmet.FillMainMessage();
    backend.Step();
    SceneObject* window = engine.GetScene().Find("HeadWindow");
    ASSERT_NE(window, nullptr);
    const auto& message = *window->GetComponent<Message>();
    EXPECT_EQ(message.nameText->Text(), "Каска");
    EXPECT_NE(message.descText->Text().find("<color=red>30/100</color>"), std::string::npos);
    // The information, then the difference to the worn gas mask, figure by figure.
    const std::string& info = message.information->Text();
    EXPECT_EQ(info.rfind(helmet.informationRus + "\nПротив надетого: ", 0), 0U) << info;
    const int bullets = helmet.armorTrue - PlayerData::data.head->armorTrue;
    ASSERT_NE(bullets, 0);
    EXPECT_NE(info.find(std::string("пулестойк <color=") + (bullets > 0 ? "green>+" : "red>−") +
                        std::to_string(std::abs(bullets)) + "</color>"),
              std::string::npos)
        << info;
    ASSERT_TRUE(helmet.sprite);

    backend.Tap(At("HeadWindow/Panel/Repair"));
    EXPECT_EQ(helmet.durability, 100);
    backend.Tap(At("HeadWindow/Panel/CloseButton"));
    EXPECT_EQ(engine.GetScene().Find("HeadWindow"), nullptr);
}

TEST_F(MainSceneItemWindowsTest, ReloadButtonUnderThePictureOnlyForTheWeaponInHand) {
    auto& spare = FromCatalogue<WeaponOne>("CatalogueWeaponOne/АК-74");
    auto& inHand = FromCatalogue<WeaponOne>("CatalogueWeaponOne/АК-74");
    PlayerData::data.weaponOne = Ref<WeaponOne>(inHand);
    spare.FillMainMessage();
    backend.Step();
    EXPECT_FALSE(engine.GetScene().Find("WeaponOneWindow/Panel/Reload")->ActiveSelf());
    engine.GetScene().Find("WeaponOneWindow")->GetComponent<Message>()->CloseMessage();
    backend.Step();

    inHand.FillMainMessage();
    backend.Step();
    EXPECT_TRUE(engine.GetScene().Find("WeaponOneWindow/Panel/Reload")->ActiveSelf());
}

TEST_F(MainSceneItemWindowsTest, FiftyRoundsOfPuttingThingsOnLeaveTheSceneAsItWas) {
    PlayerData::Data& data = PlayerData::data;
    backend.RunFor(0.5);
    const int before = Objects();
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_TRUE(PutOn<Head>("HeadWindow", data.head));
        ASSERT_TRUE(PutOn<Body>("BodyWindow", data.body));
        ASSERT_TRUE(PutOn<Backpack>("BackpackWindow", data.backpack));
        ASSERT_TRUE(PutOn<WeaponOne>("WeaponOneWindow", data.weaponOne));
    }
    // The leftovers are tidied away and the last short message has left.
    backend.RunFor(std::max(ItemMain::kLeftoverLife, 2.0f) + 0.1);
    EXPECT_EQ(Objects(), before);
}

TEST_F(MainSceneItemWindowsTest, EachActionSaysWhatItDidAndAStackIsThrownAwayInPart) {
    const auto toast = [this] {
        const SceneObject* text = engine.GetScene().Find("ToastWindow/Panel/Text");
        return text ? text->GetComponent<Label>()->Text() : std::string();
    };
    const auto slotItem = [this](int n) {
        return engine.GetScene()
            .Find("Canvas/Inventory/Slot" + std::to_string(n))
            ->GetComponent<InventorySlot>()
            ->item.Get();
    };

    // A medkit of two: one used, its window stays with the one left.
    ASSERT_EQ(slotItem(3)->stack, 2);
    const int health = PlayerData::data.health;
    backend.Tap(At("Canvas/Inventory/Slot3"));
    backend.Tap(At("ConsumablesWindow/Panel/Use"));
    EXPECT_EQ(toast(), "+" + std::to_string(PlayerData::data.health - health) + " здоровья");
    EXPECT_EQ(slotItem(3)->stack, 1);
    ASSERT_NE(engine.GetScene().Find("ConsumablesWindow"), nullptr);
    backend.Tap(At("ConsumablesWindow/Panel/CloseButton"));

    // The gas mask put on: its window goes.
    backend.Tap(At("Canvas/Inventory/Slot6"));
    backend.Tap(At("HeadWindow/Panel/Use"));
    EXPECT_EQ(toast(), "Надето: «Противогаз»");
    EXPECT_EQ(engine.GetScene().Find("HeadWindow"), nullptr);

    // Twenty cartridges: "no" keeps them, then fifteen of them thrown away.
    ItemMain& rounds = *slotItem(1);
    ASSERT_EQ(rounds.stack, 20);
    backend.Tap(At("Canvas/Inventory/Slot1"));
    backend.Tap(At("AmmoWindow/Panel/Delete"));
    backend.Tap(At("ConfirmWindow/Panel/Answers/No"));
    EXPECT_EQ(rounds.stack, 20);
    backend.Tap(At("AmmoWindow/Panel/Delete"));
    for (int i = 0; i < 5; ++i)
        backend.Tap(At("ConfirmWindow/Panel/Quantity/Less"));
    backend.Tap(At("ConfirmWindow/Panel/Answers/Yes"));
    EXPECT_EQ(slotItem(1), &rounds);
    EXPECT_EQ(rounds.stack, 5);
    EXPECT_EQ(toast(), "Удалено: «7,62х54» ×15");
    ASSERT_NE(engine.GetScene().Find("AmmoWindow"), nullptr);
    EXPECT_NE(engine.GetScene().Find("AmmoWindow")->GetComponent<Message>()->descText->Text().find("(5 шт.)"),
              std::string::npos);
}

TEST_F(MainSceneItemWindowsTest, AWornItemsWindowTakesItOffIntoTheBagAndTheSavedGameKeepsItThereOnce) {
    PlayerData::Data& data = PlayerData::data;
    const std::string helmet = data.head->nameRus;
    const std::string helmetName = data.head->names;
    ASSERT_EQ(Held(helmet), 1);
    backend.Tap(At("Canvas/Tabs/EquipmentTab"));
    backend.Tap(At("Canvas/Pages/Equipment/Head"));
    ASSERT_TRUE(Shown("HeadWindow"));
    EXPECT_FALSE(Shown("HeadWindow/Panel/Use")) << "what is worn is not put on again";
    ASSERT_TRUE(Shown("HeadWindow/Panel/TakeOff"));
    EXPECT_EQ(engine.GetScene().Find("HeadWindow/Panel/TakeOff/Caption")->GetComponent<Label>()->Text(),
              "Снять");

    backend.Tap(At("HeadWindow/Panel/TakeOff"));
    EXPECT_FALSE(data.head);
    EXPECT_EQ(Toast(), "Снято: «" + helmetName + "»");
    EXPECT_FALSE(Shown("HeadWindow")) << "the window goes with the worn item";
    backend.RunFor(0.1);
    EXPECT_EQ(Held(helmet), 1) << "in the bag now";

    // Saved, and the game started again: still once, in the bag, and the place empty.
    backend.RunFor(1.1);
    StartMain();
    EXPECT_FALSE(data.head);
    EXPECT_EQ(Held(helmet), 1);
    const auto& place = *engine.GetScene().Find("Canvas/Pages/Equipment/Head")->GetComponent<InventorySlot>();
    backend.Step();
    EXPECT_FALSE(place.item) << "the equipment page shows the place empty";

    // A head armour put on from the bag fills the empty place, and nothing comes off.
    const int headArmours = Held("Противогаз");
    ASSERT_TRUE(PutOn<Head>("HeadWindow", data.head));
    EXPECT_EQ(Held("Противогаз"), headArmours);
    EXPECT_EQ(Held(helmet), 1);
}

TEST_F(MainSceneItemWindowsTest, TakingOffIsRefusedWithANoticeAndNothingMovesWithoutRoom) {
    PlayerData::Data& data = PlayerData::data;
    struct Case {
        const char* place;  // on the equipment page
        const char* window;
        const char* notice;  // its title
        bool fillTheBag;
    };
    const Case cases[] = {
        // Even with room in the bag: without a backpack it takes nothing.
        {"Backpack", "BackpackWindow", "Рюкзак не снять", false},
        {"Body", "BodyWindow", "Инвентарь полон", true},
    };
    backend.Tap(At("Canvas/Tabs/EquipmentTab"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        if (c.fillTheBag) {
            Inventory& bag = *data.inventory;
            while (bag.FindEmptySlot() != -1)
                bag.AddItem(*engine.GetScene().Find("template:CatalogueHead/Каска")->GetComponent<Head>());
        }
        const ItemMain* worn = engine.GetScene()
                                   .Find(std::string("Canvas/Pages/Equipment/") + c.place)
                                   ->GetComponent<InventorySlot>()
                                   ->item.Get();
        ASSERT_NE(worn, nullptr);
        const std::string name = worn->nameRus;
        const int held = Held(name);
        backend.Tap(At(std::string("Canvas/Pages/Equipment/") + c.place));
        backend.Tap(At(std::string(c.window) + "/Panel/TakeOff"));
        backend.RunFor(0.1);
        EXPECT_TRUE(data.IsWorn(*worn));
        EXPECT_EQ(Held(name), held);
        ASSERT_TRUE(Shown("NoticeWindow"));
        EXPECT_EQ(engine.GetScene().Find("NoticeWindow/Panel/Title")->GetComponent<Label>()->Text(),
                  c.notice);
        EXPECT_TRUE(Shown(c.window)) << "the window stays with the item";
        backend.Tap(At("NoticeWindow/Panel/CloseButton"));
        backend.Tap(At(std::string(c.window) + "/Panel/CloseButton"));
    }
}

TEST_F(MainSceneItemWindowsTest, LeavingForTheStartScreenRightAfterTakingOffKeepsTheItemInTheSave) {
    const SceneLoader loader(PUSTOSH_ASSETS);
    engine.SetSceneSource(loader.Source());
    PlayerData::Data& data = PlayerData::data;
    const std::string helmet = data.head->nameRus;
    backend.Tap(At("Canvas/Tabs/EquipmentTab"));
    backend.Tap(At("Canvas/Pages/Equipment/Head"));
    // The back button pressed in the frame the item comes off, before it has landed in the bag.
    const Vec2 back = At("Canvas/TopBar/BackButton");
    backend.PointerDown(At("HeadWindow/Panel/TakeOff"));
    backend.Step();
    backend.PointerUp(At("HeadWindow/Panel/TakeOff"));
    backend.Step();
    ASSERT_FALSE(data.head);
    backend.Tap(back);
    backend.RunFor(0.1);
    ASSERT_EQ(engine.GetScene().Find("Canvas/TopBar"), nullptr) << "the start screen is shown";

    StartMain();
    EXPECT_FALSE(data.head);
    EXPECT_EQ(Held(helmet), 1) << "the helmet taken off is in the saved bag";
}
