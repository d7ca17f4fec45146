// The shipped main scene, driven by taps: the trader page opens, a tap on a bag slot offers its item for
// sale, the sale pays and empties the slot, a second press only closes the window, and leaving the page
// ends trading.
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Label.h"
#include "inventory/InventorySlot.h"
#include "inventory/RarityColour.h"
#include "items/ItemMain.h"
#include "state/PlayerData.h"
#include "tests/screens/MainSceneFixture.h"
#include "trading/PriceTag.h"
#include "trading/TraderSlot.h"
#include "windows/TradeMessage.h"

using namespace engine;

namespace {

class MainSceneTradeTest : public MainSceneFixture {
protected:
    // A fatal failure in the base SetUp leaves only that function, so it has to be asked about
    // here before frames are run on a scene that may not have loaded.
    void SetUp() override {
        MainSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        backend.StepFrames(2);
    }

    SceneObject& Object(const std::string& path) {
        SceneObject* o = engine.GetScene().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    void Tap(const std::string& path) { backend.Tap(At(path)); }
    // Looks the window up afresh on each call and gives null when there is none, which is an
    // expected answer here. A pointer held across a sale could outlive its window.
    TradeMessage* Window() {
        SceneObject* o = engine.GetScene().Find("TradeWindow");
        return o ? o->GetComponent<TradeMessage>() : nullptr;
    }
};

}  // namespace

TEST_F(MainSceneTradeTest, SellingFromTheBagBesideTheTraderPage) {
    // Found while still inactive: the lookup by path reaches hidden objects too, so the same
    // reference serves before, during and after the visit.
    SceneObject& page = Object("Trader");
    EXPECT_FALSE(page.ActiveSelf());
    Tap("Canvas/Tabs/TraderTab");
    ASSERT_TRUE(page.ActiveSelf());
    EXPECT_TRUE(PlayerData::data.trading);
    EXPECT_EQ(Object("Trader/Panel/MyRubles").GetComponent<Label>()->Text(), "2 000 000₽");
    backend.StepFrames(2);
    for (int i = 1; i <= 16; ++i) {
        SceneObject& offer = Object("Trader/Panel/Offers/Offer" + std::to_string(i));
        const ItemMain* item = offer.GetComponent<TraderSlot>()->item.Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(offer.GetComponent<Image>()->color, RarityColour::Of(item->quality))
            << "the offer's rarity";
    }

    // The first slot holds a stack: the sale asks how many, and part of it is sold.
    auto& slot = *Object("Canvas/Inventory/Slot1").GetComponent<InventorySlot>();
    ASSERT_TRUE(slot.item);
    // More than two units are needed, since the test sells all but two and there must be something
    // to sell.
    ASSERT_GT(slot.item->stack, 2);
    // Units and unit price are copied out before any sale, because the stack shrinks and the item
    // is gone at the end.
    const int units = slot.item->stack;
    const int unit = slot.item->price;
    // The sum of both purses. A sale only moves rubles from the trader to the hero, so this must
    // be the same after each one.
    const int rubles = PlayerData::data.rubles + PlayerData::data.traderRubles;
    Tap("Canvas/Inventory/Slot1");
    TradeMessage* window = Window();
    ASSERT_NE(window, nullptr);
    // A tap on a bag slot opens the window for selling, so its buy button is hidden.
    EXPECT_FALSE(window->buyButton->Owner().ActiveSelf());
    EXPECT_EQ(window->sellText->Text(), "Продать(+" + std::to_string(unit * units) + "₽)");

    Tap("TradeWindow/Panel/SellButton");
    EXPECT_EQ(PlayerData::data.rubles, 2000000) << "nothing sold before the answer";
    // Refusing the question leaves the stack and the sell window as they were, so the same button
    // can be pressed again.
    Tap("ConfirmWindow/Panel/Answers/No");
    EXPECT_EQ(slot.item->stack, units);

    Tap("TradeWindow/Panel/SellButton");
    // The question starts at the whole stack and each tap takes one unit off. A stack of 5 at 100
    // rubles would sell 3 for 300 and leave 2.
    Tap("ConfirmWindow/Panel/Quantity/Less");
    Tap("ConfirmWindow/Panel/Quantity/Less");
    Tap("ConfirmWindow/Panel/Answers/Yes");
    EXPECT_EQ(PlayerData::data.rubles, 2000000 + unit * (units - 2));
    EXPECT_EQ(PlayerData::data.rubles + PlayerData::data.traderRubles, rubles);
    ASSERT_TRUE(slot.item);
    EXPECT_EQ(slot.item->stack, 2);
    ASSERT_NE(Window(), nullptr) << "the window stays while units are left";

    // The rest, all of it by default.
    Tap("TradeWindow/Panel/SellButton");
    Tap("ConfirmWindow/Panel/Answers/Yes");
    EXPECT_FALSE(slot.item);
    // Selling in two parts brings the same total as selling the whole stack at once: unit × (units
    // − 2) and then unit × 2.
    EXPECT_EQ(PlayerData::data.rubles, 2000000 + unit * units);
    EXPECT_EQ(PlayerData::data.rubles + PlayerData::data.traderRubles, rubles);
    // With nothing left to sell the window closes by itself, with no tap on its close button.
    EXPECT_EQ(Window(), nullptr);

    Tap("Trader/Panel/LeaveButton");
    EXPECT_FALSE(page.ActiveSelf());
    EXPECT_FALSE(PlayerData::data.trading);
}

TEST_F(MainSceneTradeTest, OffersAlwaysAndBagSlotsWhileTradingShowTheirPrice) {
    // A hidden label reads as an empty string whatever text it still holds, so one comparison
    // covers both whether the price is shown and what it says.
    const auto price = [this](const std::string& slot) {
        const auto* label = Object(slot + "/Price").GetComponent<Label>();
        return label->Visible() ? label->Text() : std::string();
    };
    auto& first = *Object("Canvas/Inventory/Slot1").GetComponent<InventorySlot>();
    ASSERT_TRUE(first.item);
    // The tag gives the price of the whole stack, not of one unit; true asks for the Russian form.
    const std::string worth = PriceTag::Short(first.item->price * first.item->stack, true);
    // A frame is run before the first look, so the empty price is what the scene shows in play and
    // not just its state before any update.
    backend.Step();
    EXPECT_EQ(price("Canvas/Inventory/Slot1"), "") << "only while trading";
    // From here the hero is trading, and the same slot that showed nothing a moment ago must show
    // its price.
    Tap("Canvas/Tabs/TraderTab");
    backend.StepFrames(2);
    EXPECT_EQ(price("Canvas/Inventory/Slot1"), worth);
    EXPECT_EQ(price("Canvas/Inventory/Slot30"), "") << "a free slot";
    const ItemMain& offer = *Object("Trader/Panel/Offers/Offer1").GetComponent<TraderSlot>()->item;
    EXPECT_EQ(price("Trader/Panel/Offers/Offer1"), PriceTag::Short(offer.price * offer.stack, true));
}

// Below 10000 the number is written in full. From there thousands are cut, not rounded, so 12500
// becomes 12 and 999999 stays 999 instead of reaching 1000. Millions keep one decimal when it is
// not zero, 2500000 giving 2,5 and 2000000 just 2, but the largest int is written as 2147 with no
// decimal, which keeps the tag short.
TEST(PriceTagTest, PricesAreWrittenShortEnoughForASlot) {
    const struct {
        int rubles;
        const char* rus;
        const char* eng;
    } cases[] = {{0, "0₽", "0₽"},
                 {950, "950₽", "950₽"},
                 {9999, "9999₽", "9999₽"},
                 {10000, "10к₽", "10k₽"},
                 {12500, "12к₽", "12k₽"},
                 {999999, "999к₽", "999k₽"},
                 {2500000, "2,5М₽", "2.5M₽"},
                 {2000000, "2М₽", "2M₽"},
                 {INT_MAX, "2147М₽", "2147M₽"}};
    // Each amount is checked in both languages, which differ in the letter for thousands and
    // millions and in the decimal mark, a comma in Russian and a point in English.
    for (const auto& c : cases) {
        EXPECT_EQ(PriceTag::Short(c.rubles, true), c.rus);
        EXPECT_EQ(PriceTag::Short(c.rubles, false), c.eng);
    }
}
