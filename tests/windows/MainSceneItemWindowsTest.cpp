// The shipped item window templates in the main scene, driven by taps where a player would tap: the
// buttons reach the item, the reload button only appears for the weapon in hand, the close control
// takes the window away.
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "state/PlayerData.h"
#include "windows/Message.h"

using namespace engine;

namespace {

class MainSceneItemWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Message::orderCounter = 50;
        PlayerData::data.language = "RUS";
        engine.SetAssets(std::make_unique<AssetLoader>(PUSTOSH_ASSETS));
        std::vector<std::string> problems;
        auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine, "Main", problems);
        ASSERT_NE(scene, nullptr) << (problems.empty() ? "" : problems.front());
        engine.RunScene(std::move(scene));
        backend.Step();
    }
    void TearDown() override { PlayerData::data = PlayerData::Data{}; }

    // A started copy of a catalogue item.
    template <class T>
    T& FromCatalogue(const std::string& path) {
        T& item = *engine.Copy(*engine.GetScene().Find("template:" + path)).GetComponent<T>();
        backend.Step();
        return item;
    }

    Engine engine;
    UiSystem ui{engine};
    HeadlessBackend backend{engine};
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
    EXPECT_EQ(message.information->Text(), helmet.informationRus);
    ASSERT_TRUE(helmet.sprite);

    backend.Tap({640, 622});  // the middle of three buttons
    EXPECT_EQ(helmet.durability, 100);
    backend.Tap({1035, 148});  // the close control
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
