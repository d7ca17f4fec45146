// The settings' language button on the shipped main scene, tapped as a player taps it: the texts the
// game composes from the record and the items follow it at once, not only the fixed captions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/ItemMain.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "screens/SettingsMemory.h"
#include "state/PlayerData.h"
#include "tests/screens/MainSceneFixture.h"

using namespace engine;

namespace {

class LanguageSwitchTest : public MainSceneFixture {
protected:
    // Every item worn or in the bag, by the name it gives itself.
    void ExpectItemsNamed(bool english) {
        const auto expect = [english](const ItemMain* item) {
            if (!item) return;
            EXPECT_EQ(item->names, english ? item->nameEng : item->nameRus);
        };
        PlayerData::data.ForEachWorn(
            [&expect](PlayerData::Data::Place, const auto& worn) { expect(worn.Get()); });
        for (const auto& slot : PlayerData::data.inventory->inventory)
            if (slot) expect(slot->item.Get());
    }
};

}  // namespace

TEST_F(LanguageSwitchTest, TheNameBlocksAndEveryItemsNameFollowTheSwitchBothWays) {
    backend.RunFor(0.1);  // the items have named themselves
    ExpectItemsNamed(false);
    EXPECT_NE(TextOf("Canvas/Pages/Equipment/Name").find("\nнеизвестен\nсталкер"), std::string::npos);

    TapOn("Canvas/SettingsButton");
    TapOn("Canvas/Settings/Language");
    EXPECT_EQ(PlayerData::data.language, "ENG");
    EXPECT_NE(TextOf("Canvas/Pages/Equipment/Name").find("\nunknown\nstalker"), std::string::npos)
        << TextOf("Canvas/Pages/Equipment/Name");
    ExpectItemsNamed(true);
    const auto settings = nlohmann::json::parse(engine.Prefs().GetString(SettingsMemory::kKey));
    EXPECT_EQ(settings.value("language", ""), "ENG");
    EXPECT_TRUE(settings.value("music", false)) << "the panel's own switches are written with it";

    TapOn("Canvas/Settings/Close");
    TapOn("Canvas/Tabs/TraderTab");
    EXPECT_NE(TextOf("Trader/Panel/HeroName").find("\nunknown\nstalker"), std::string::npos)
        << TextOf("Trader/Panel/HeroName");

    TapOn("Canvas/SettingsButton");
    TapOn("Canvas/Settings/Language");
    EXPECT_NE(TextOf("Trader/Panel/HeroName").find("\nнеизвестен\nсталкер"), std::string::npos)
        << "rewritten while the trader is shown";
    ExpectItemsNamed(false);
}
