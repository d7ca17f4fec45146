/*
 * Runs a trader page on a headless engine and checks the offers it draws, the labels it fills and
 * the trading flag it sets in the shared player record. The fixture builds a hidden page and a
 * storage with a small catalogue. A test changes either one first and then calls Show(), which
 * activates the page and runs one step so that the offers exist. From there the tests read the
 * slots, the labels, the scene's root objects or PlayerData::data, stepping again when a changed
 * value has to reach the screen.
 */
#include "trading/Trader.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "items/ItemMain.h"
#include "state/PlayerData.h"
#include "tests/state/RecordGuard.h"
#include "trading/ItemStorage.h"
#include "trading/TraderSlot.h"

using namespace engine;

namespace {

// A trader page built as the scene builds it: hidden, sixteen offer slots with a picture child each,
// the labels and the avatar; the storage holds a small catalogue of plain templates.
class TraderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed repeats the same draws on every run. The checks still accept any item of
        // the right category, so they do not depend on this number.
        Random::Shared().Seed(5);
        Scene& scene = engine.GetScene();
        storage = &scene.CreateObject("Storage").AddComponent<ItemStorage>();
        storage->medicines = {Template("Аптечка"), Template("Бинт")};
        storage->ammo = {Template("9x18"), Template("5.45x39"), Template("12x70")};
        storage->stuff = {Template("Фонарик")};
        storage->weapons = {Template("АК-74")};
        storage->head = {Template("Каска")};
        storage->backpack = {Template("Вещмешок")};
        storage->body = {Template("Бронежилет")};

        page = &scene.CreateObject("TraderPage");
        // Hidden before the Trader component is added, so a test can still empty a category or
        // shorten the slot list before the first draw.
        page->SetActive(false);
        trader = &page->AddComponent<Trader>();
        trader->itemStorage = storage;
        trader->trading = page;
        // The creation order matters: slots[i] and the trader's entry i are the same slot, and the
        // layout table in the first test is indexed by that number.
        for (int i = 0; i < 16; ++i) {
            SceneObject& s = page->CreateChild("Offer" + std::to_string(i));
            s.CreateChild("Icon").AddComponent<Image>();
            auto& slot = s.AddComponent<TraderSlot>();
            slot.uiMask = mask;
            slots.push_back(&slot);
            trader->randomItemTraderSlot.emplace_back(slot);
        }
        trader->traderRublesText = &page->CreateChild("TraderRubles").AddComponent<Label>();
        trader->myRublesText = &page->CreateChild("MyRubles").AddComponent<Label>();
        trader->weightText = &page->CreateChild("Weight").AddComponent<Label>();
        trader->player_name = &page->CreateChild("Name").AddComponent<Label>();
        trader->heroIcon = &page->CreateChild("Avatar").AddComponent<Image>();
    }

    // The name goes into both nameRus and the sprite path, so a drawn copy can be traced back to
    // its template by its text or by its picture.
    Ref<ItemMain> Template(const std::string& nameRus) {
        auto& item = engine.GetScene().CreateTemplate(nameRus).AddComponent<ItemMain>();
        item.nameRus = nameRus;
        item.sprite = std::make_shared<Picture>(Picture{"Image/Stuff/" + nameRus, {}});
        return Ref<ItemMain>(item);
    }

    void Show() {
        page->SetActive(true);
        backend.Step();
    }

    // Live item objects at the top of the scene: the offers and nothing else here.
    int LiveItems() {
        int n = 0;
        // Each matching root adds 1 through the bool result. Roots reporting IsCut() are left out
        // even while they are still listed, so replaced offers do not inflate the count.
        for (const auto& root : engine.GetScene().Roots())
            n += !root->IsCut() && root->GetComponent<ItemMain>() != nullptr;
        return n;
    }

    // Duplicate names collapse in the set, which is enough for asking whether an offer belongs to
    // a category.
    static std::set<std::string> Names(const ItemStorage::ItemList& list) {
        std::set<std::string> out;
        for (const auto& item : list)
            out.insert(item->nameRus);
        return out;
    }

    Log::Capture log;
    // Declared before the backend, which is constructed from it; members are destroyed in reverse
    // order, so the engine also outlives the backend.
    Engine engine;
    RecordGuard record;
    HeadlessBackend backend{engine};
    PictureRef mask = std::make_shared<Picture>(Picture{"Image/UI/mask", {}});
    ItemStorage* storage = nullptr;
    SceneObject* page = nullptr;
    Trader* trader = nullptr;
    std::vector<TraderSlot*> slots;
};

}  // namespace

TEST_F(TraderTest, EveryShowingOffersSixteenFreshCopiesFromTheLayoutsCategories) {
    EXPECT_FALSE(PlayerData::data.trading);
    Show();
    EXPECT_TRUE(PlayerData::data.trading);
    // Enabled and then started: two draws, the first one's copies are gone.
    EXPECT_EQ(LiveItems(), 16);
    // Entry i is the storage list that slot i must draw from: 0 to 3 medicines, 4 to 9 ammo, 10
    // stuff, 11 and 12 weapons, 13 head, 14 backpack, 15 body. Pointers to members let one loop
    // check all sixteen against the fixture's storage.
    const ItemStorage::ItemList ItemStorage::*layout[] = {
        &ItemStorage::medicines, &ItemStorage::medicines, &ItemStorage::medicines, &ItemStorage::medicines,
        &ItemStorage::ammo,      &ItemStorage::ammo,      &ItemStorage::ammo,      &ItemStorage::ammo,
        &ItemStorage::ammo,      &ItemStorage::ammo,      &ItemStorage::stuff,     &ItemStorage::weapons,
        &ItemStorage::weapons,   &ItemStorage::head,      &ItemStorage::backpack,  &ItemStorage::body};
    // Keeps references to the first showing's offers, so that the second showing can prove they
    // are gone and not merely replaced in the slots.
    std::vector<Ref<ItemMain>> first;
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(slots[i]->item) << i;
        EXPECT_TRUE(slots[i]->item->Owner().Live());
        EXPECT_TRUE(Names(storage->*layout[i]).count(slots[i]->item->nameRus)) << i;
        first.push_back(slots[i]->item);
    }
    EXPECT_EQ(slots[11]->item->nameRus, "АК-74");  // a category of one fills all its slots
    EXPECT_EQ(slots[12]->item->nameRus, "АК-74");
    // The same template twice, but two separate copies: the slots must not share one object.
    EXPECT_NE(slots[11]->item, slots[12]->item);

    // Leaving clears the flag and hides the page, so the next Show() is a real activation that
    // draws again.
    trader->OutTrading();
    EXPECT_FALSE(PlayerData::data.trading);
    EXPECT_FALSE(page->ActiveSelf());
    Show();
    EXPECT_TRUE(PlayerData::data.trading);
    EXPECT_EQ(LiveItems(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(first[i].Empty()) << i;
        EXPECT_TRUE(slots[i]->item) << i;
    }

    // Hidden by another tab, the hero stops trading as well.
    page->SetActive(false);
    EXPECT_FALSE(PlayerData::data.trading);
}

TEST_F(TraderTest, LabelsFollowTheRecordEveryFrame) {
    Show();
    EXPECT_EQ(trader->traderRublesText->Text(), "1 000 000₽");
    EXPECT_EQ(trader->myRublesText->Text(), "2 000 000₽");
    EXPECT_EQ(trader->player_name->Text(), "DORVATSKILIN (1)\nнеизвестен\nсталкер");
    EXPECT_EQ(trader->weightText->Text(), "0/20");
    // Zero must still print a digit, and 10.7f must come out with one decimal and no float noise.
    PlayerData::data.rubles = 0;
    PlayerData::data.weight = 10.7f;
    backend.Step();
    EXPECT_EQ(trader->myRublesText->Text(), "0₽");
    EXPECT_EQ(trader->weightText->Text(), "10.7/20");
    // The language also picks the digit grouping: spaces for Russian, commas for English. The
    // rubles go back to 2000000 because zero has no groups to show.
    PlayerData::data.language = "ENG";
    PlayerData::data.rubles = 2000000;
    backend.Step();
    EXPECT_EQ(trader->myRublesText->Text(), "2,000,000₽");
    EXPECT_EQ(trader->traderRublesText->Text(), "1,000,000₽");
}

TEST_F(TraderTest, AnEmptyCategoryLeavesItsSlotsEmptyShowingTheMask) {
    // Must come before Show(), as the offers are drawn there. Slot 15 is the only one fed from
    // this list, so the live count below is 16 - 1 = 15.
    storage->body.clear();
    Show();
    backend.StepFrames(3);  // the pictures follow on the physics steps
    EXPECT_FALSE(slots[15]->item);
    Image& emptyIcon = *slots[15]->Owner().FindChild("Icon")->GetComponent<Image>();
    Image& fullIcon = *slots[13]->Owner().FindChild("Icon")->GetComponent<Image>();
    EXPECT_EQ(emptyIcon.picture, mask);
    EXPECT_EQ(fullIcon.picture->assetPath, "Image/Stuff/Каска");
    slots[15]->BuyThisItem();  // nothing to offer: no window, no crash
    EXPECT_EQ(LiveItems(), 15);
}

TEST_F(TraderTest, AShortSlotListIsFilledAsFarAsItGoes) {
    // Shortens only the trader's own list. The fixture's slots vector keeps all sixteen pointers,
    // so slots[5], the first one past the cut, can still be read and must stay empty.
    trader->randomItemTraderSlot.resize(5);
    Show();
    EXPECT_TRUE(log.Contains("5 offer slots of 16"));
    EXPECT_EQ(LiveItems(), 5);
    EXPECT_FALSE(slots[5]->item);
}
