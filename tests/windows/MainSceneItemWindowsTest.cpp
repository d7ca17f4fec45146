// The shipped item window templates in the main scene, driven by taps where a player would tap: the
// buttons reach the item, the reload button only appears for the weapon in hand, the close control
// takes the window away, and putting things on again and again leaves nothing behind in the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "inventory/InventorySlot.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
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
    EXPECT_EQ(toast(), "Надето: Противогаз");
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
