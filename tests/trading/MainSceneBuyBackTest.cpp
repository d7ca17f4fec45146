// The shipped main scene, by taps: what the player sells on a visit to the trader stays in the row of
// sales, newest first and five at most, and is bought back at the price it fetched, the rubles going
// back to the trader; a full bag or an empty purse refuses as any purchase does, and leaving the page
// forgets the sales.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/ItemMain.h"
#include "state/PlayerData.h"
#include "tests/screens/MainSceneFixture.h"
#include "trading/BuyBack.h"
#include "trading/PriceTag.h"
#include "trading/TraderSlot.h"
#include "windows/TradeMessage.h"

using namespace engine;

namespace {

class MainSceneBuyBackTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        backend.StepFrames(2);
        Tap("Canvas/Tabs/TraderTab");
        buyBack = BuyBack::Find(engine);
        ASSERT_NE(buyBack, nullptr);
    }

    SceneObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
    void Tap(const std::string& path) { backend.Tap(At(path)); }
    ItemMain* InSlot(int n) {
        return Find("Canvas/Inventory/Slot" + std::to_string(n))->GetComponent<InventorySlot>()->item.Get();
    }
    // Sells what the bag slot holds, all of it or `fewer` units less, answering "yes" when asked.
    void Sell(int slot, int fewer = 0) {
        Tap("Canvas/Inventory/Slot" + std::to_string(slot));
        Tap("TradeWindow/Panel/SellButton");
        if (Find("ConfirmWindow")) {
            for (int i = 0; i < fewer; ++i)
                Tap("ConfirmWindow/Panel/Quantity/Less");
            Tap("ConfirmWindow/Panel/Answers/Yes");
        }
        if (Find("TradeWindow")) Tap("TradeWindow/Panel/CloseButton");
        ASSERT_EQ(Find("TradeWindow"), nullptr);
    }
    // What the row of sales shows, slot by slot: the article and its price tag, "" for an empty slot.
    std::vector<std::string> Row() {
        backend.Step();
        std::vector<std::string> row;
        for (int i = 1; i <= 5; ++i) {
            const std::string slot = "Trader/Panel/Sales/Sale" + std::to_string(i);
            const ItemMain* item = Find(slot)->GetComponent<TraderSlot>()->item.Get();
            const auto* price = Find(slot + "/Price")->GetComponent<Label>();
            row.push_back(item ? item->nameRus + " ×" + std::to_string(item->stack) + " " + price->Text()
                               : "");
        }
        return row;
    }
    // Every unit of the article in the bag.
    int UnitsInBag(const std::string& nameRus) {
        int units = 0;
        for (int i = 1; i <= 30; ++i)
            if (const ItemMain* item = InSlot(i); item && item->nameRus == nameRus) units += item->stack;
        return units;
    }
    int Purse() const { return PlayerData::data.rubles + PlayerData::data.traderRubles; }

    BuyBack* buyBack = nullptr;
};

}  // namespace

TEST_F(MainSceneBuyBackTest, WhatIsSoldIsBoughtBackAtItsPriceAndLeavingThePageForgetsIt) {
    ItemMain* single = InSlot(5);
    ItemMain* stack = InSlot(2);
    ASSERT_TRUE(single && stack);
    ASSERT_EQ(single->stack, 1);
    ASSERT_GT(stack->stack, 2);
    const std::string singleName = single->nameRus;
    const std::string stackName = stack->nameRus;
    const int singlePrice = single->price;
    const int unitPrice = stack->price;
    const int units = stack->stack;
    const int heroRubles = PlayerData::data.rubles;
    const int purse = Purse();

    Sell(5);
    Sell(2, 2);  // part of the stack: two units stay in the bag
    ASSERT_EQ(UnitsInBag(stackName), 2);
    const int soldUnits = units - 2;
    EXPECT_EQ(PlayerData::data.rubles, heroRubles + singlePrice + unitPrice * soldUnits);
    EXPECT_EQ(Purse(), purse);
    // The switch shows the row instead of the goods, and its caption says where it leads.
    const auto* switchText = Find("Trader/Panel/SwitchButton/Caption")->GetComponent<Label>();
    EXPECT_EQ(switchText->Text(), "Выкуп");
    Tap("Trader/Panel/SwitchButton");
    EXPECT_FALSE(Find("Trader/Panel/Offers")->ActiveSelf());
    EXPECT_TRUE(Find("Trader/Panel/Sales")->ActiveSelf());
    EXPECT_EQ(switchText->Text(), "Товар");

    const std::string stackTag = PriceTag::Short(unitPrice * soldUnits, true);
    EXPECT_EQ(Row(), (std::vector<std::string>{stackName + " ×" + std::to_string(soldUnits) + " " + stackTag,
                                               singleName + " ×1 " + PriceTag::Short(singlePrice, true), "",
                                               "", ""}));

    Tap("Trader/Panel/Sales/Sale1");
    auto* window = Find("TradeWindow")->GetComponent<TradeMessage>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->buyText->Text(), "Купить(-" + std::to_string(unitPrice * soldUnits) + "₽)");
    Tap("TradeWindow/Panel/BuyButton");
    EXPECT_EQ(Find("TradeWindow"), nullptr) << "what was bought back is no longer on offer";
    EXPECT_EQ(UnitsInBag(stackName), units);
    EXPECT_EQ(PlayerData::data.rubles, heroRubles + singlePrice);
    EXPECT_EQ(Purse(), purse);
    EXPECT_EQ(Row()[0], singleName + " ×1 " + PriceTag::Short(singlePrice, true));
    EXPECT_EQ(Row()[1], "");

    Tap("Trader/Panel/Sales/Sale1");
    Tap("TradeWindow/Panel/BuyButton");
    EXPECT_EQ(UnitsInBag(singleName), 1);
    EXPECT_EQ(PlayerData::data.rubles, heroRubles);
    EXPECT_EQ(Purse(), purse);
    EXPECT_EQ(Row(), std::vector<std::string>(5, ""));

    // A sale kept when the page closes is gone, and the next visit starts with the goods in sight.
    Sell(5);
    const Ref<ItemMain> kept = buyBack->Kept().at(0);
    ASSERT_TRUE(kept);
    Tap("Trader/Panel/LeaveButton");
    EXPECT_FALSE(kept);
    Tap("Canvas/Tabs/TraderTab");
    EXPECT_TRUE(Find("Trader/Panel/Offers")->ActiveSelf());
    EXPECT_FALSE(Find("Trader/Panel/Sales")->ActiveSelf());
    EXPECT_EQ(switchText->Text(), "Выкуп");
    EXPECT_EQ(Row(), std::vector<std::string>(5, ""));
    EXPECT_EQ(PlayerData::data.rubles, heroRubles + singlePrice) << "the sale itself stands";
}

TEST_F(MainSceneBuyBackTest, TheSixthSaleDropsTheOldest) {
    std::vector<std::string> newestFirst;
    for (int slot = 1; slot <= 6; ++slot) {
        ASSERT_NE(InSlot(slot), nullptr) << slot;
        newestFirst.insert(newestFirst.begin(), InSlot(slot)->nameRus);
        const Ref<ItemMain> oldest = buyBack->Kept().size() == 5 ? buyBack->Kept()[4] : Ref<ItemMain>();
        Sell(slot);
        if (slot == 6) {
            EXPECT_FALSE(oldest) << "the oldest kept sale is gone for good";
        }
    }
    newestFirst.pop_back();
    std::vector<std::string> row;
    for (const std::string& shown : Row())
        row.push_back(shown.substr(0, shown.find(" ×")));
    EXPECT_EQ(row, newestFirst);
    EXPECT_EQ(buyBack->Kept().size(), 5U);
}

TEST_F(MainSceneBuyBackTest, AFullBagOrAnEmptyPurseRefusesAndChangesNothing) {
    Sell(5);
    const Ref<ItemMain> kept = buyBack->Kept().at(0);
    const std::string name = kept->nameRus;
    Tap("Trader/Panel/SwitchButton");

    struct Case {
        const char* what;
        const char* notice;
        std::function<void()> arrange;
    };
    ItemMain& filler = *InSlot(6);
    const Case cases[] = {
        {"no rubles", "Недостаточно средств", [] { PlayerData::data.rubles = 10; }},
        {"no room", "Не могу купить",
         [&] {
             Inventory& bag = *PlayerData::data.inventory;
             for (int i = 0; i < 30 && bag.RoomForNew(PlayerData::data.BagCapacity()); ++i)
                 bag.AddItem(filler);
             ASSERT_FALSE(bag.RoomForNew(PlayerData::data.BagCapacity()));
             backend.Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const int rubles = PlayerData::data.rubles;
        const int traderRubles = PlayerData::data.traderRubles;
        const int units = UnitsInBag(name);
        Tap("Trader/Panel/Sales/Sale1");
        Tap("TradeWindow/Panel/BuyButton");
        SceneObject* notice = Find("NoticeWindow");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(Find("NoticeWindow/Panel/Title")->GetComponent<Label>()->Text(), c.notice);
        EXPECT_EQ(PlayerData::data.rubles, rubles);
        EXPECT_EQ(PlayerData::data.traderRubles, traderRubles);
        EXPECT_EQ(UnitsInBag(name), units);
        EXPECT_TRUE(kept) << "still kept";
        Tap("NoticeWindow/Panel/CloseButton");
        Tap("TradeWindow/Panel/CloseButton");
        ASSERT_EQ(Find("NoticeWindow"), nullptr);
        ASSERT_EQ(Find("TradeWindow"), nullptr);
    }
}
