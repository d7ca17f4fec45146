// The equipment page read from the record: worn items in their views, protections summed, gliding
// durability bars, grouped rubles, and a name block that changes only when the page is shown again.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "inventory/InventorySlot.h"
#include "items/Body.h"
#include "items/Head.h"
#include "screens/HeroMainInfo.h"
#include "state/PlayerData.h"
#include "tests/state/RecordGuard.h"

using namespace engine;

namespace {

class HeroMainInfoTest : public ::testing::Test {
protected:
    // The worn items go straight into the global record, and the page is wired by hand to children
    // made here. The body slot and the other fields of the page stay unwired, so these tests cover
    // just the head slot, its bar and three labels.
    void SetUp() override {
        PlayerData::data.head = Ref<Head>(scene.CreateObject("Helmet").AddComponent<Head>());
        PlayerData::data.body = Ref<Body>(scene.CreateObject("Vest").AddComponent<Body>());
        info.head = Ref<InventorySlot>(page.CreateChild("Head").AddComponent<InventorySlot>());
        info.headSlider = Ref<Bar>(headBar);
        headBar.SetMaxValue(100);
        headBar.SetValue(40);
        // The first element spells out std::pair so that the type of the list can be deduced; the
        // other two braces are then converted to it. This works because the three fields are
        // members of the same type.
        for (auto [field, name] : {std::pair{&HeroMainInfo::def_rads, "Rads"},
                                   {&HeroMainInfo::rublesText, "Rubles"},
                                   {&HeroMainInfo::player_name, "Name"}})
            info.*field = Ref<Label>(page.CreateChild(name).AddComponent<Label>());
        // shown once wired, as a loaded scene is
        page.SetActive(false);
        page.SetActive(true);
    }

    // Members are built in the order they are declared: the scene comes from the engine, the page
    // from the scene, and the info and bar from the page, so this order must stay.
    Engine engine;
    RecordGuard record;
    HeadlessBackend backend{engine};
    Scene& scene = engine.GetScene();
    SceneObject& page = scene.CreateObject("Equipment");
    HeroMainInfo& info = page.AddComponent<HeroMainInfo>();
    Bar& headBar = page.CreateChild("HeadBar").AddComponent<Bar>();
};

}  // namespace

TEST_F(HeroMainInfoTest, ShowsTheWornItemsSummedProtectionRublesAndGlidingDurability) {
    backend.Step();  // the items have started
    // Different protections show that both items are counted: 10 + 15 gives the 25% below.
    PlayerData::data.head->radArmorTrue = 10;
    PlayerData::data.body->radArmorTrue = 15;
    PlayerData::data.head->durability = 100;
    // Set back to 40 because the first step may already have moved the bar; one frame then gives
    // 40 + (100 - 40) / 20 = 43.
    headBar.SetValue(40);
    backend.Step();

    EXPECT_EQ(info.head->item.Get(), PlayerData::data.head.Get());
    EXPECT_EQ(info.def_rads->Text(), "25%");
    EXPECT_EQ(info.rublesText->Text(), "2 000 000₽");
    EXPECT_FLOAT_EQ(headBar.Value(), 43) << "a twentieth of the way from 40 to 100 in one frame";
}

TEST_F(HeroMainInfoTest, NameBlockIsBuiltOnlyWhenThePageIsShown) {
    backend.Step();
    const std::string shown = info.player_name->Text();
    EXPECT_NE(shown.find(PlayerData::data.player_name + " ("), std::string::npos) << shown;

    PlayerData::data.player_name = "Сталкер";
    backend.StepFrames(2);
    EXPECT_EQ(info.player_name->Text(), shown) << "the page is still showing";

    // No frame runs between hiding, showing and the check, so the block must be rebuilt within the
    // call that shows the page.
    page.SetActive(false);
    page.SetActive(true);
    // Searching backwards from position 0 can match only at the very start, so the new name must
    // open the block.
    EXPECT_EQ(info.player_name->Text().rfind("Сталкер (", 0), 0u) << info.player_name->Text();
}

TEST_F(HeroMainInfoTest, ALanguageSwitchRewritesTheNameBlockWhileThePageIsShown) {
    backend.Step();
    EXPECT_NE(info.player_name->Text().find("сталкер"), std::string::npos) << info.player_name->Text();
    // Unlike a changed name, a changed language must reach the text in the next frame, with the
    // page left showing.
    PlayerData::data.language = "ENG";
    backend.Step();
    // The line breaks in the pattern require "unknown" to begin a line and "stalker" to begin the
    // one after it.
    EXPECT_NE(info.player_name->Text().find("\nunknown\nstalker"), std::string::npos)
        << info.player_name->Text();
}
