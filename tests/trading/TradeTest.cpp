#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "items/Consumables.h"
#include "items/Head.h"
#include "state/PlayerData.h"
#include "tests/inventory/BagFixture.h"
#include "tests/windows/WindowTemplate.h"
#include "windows/ConfirmMessage.h"
#include "windows/TradeMessage.h"

using namespace engine;

namespace {

// The bag, plus the trade window template: both buttons, each with its caption as a child; and the
// yes/no window a sale of a stack asks with.
class TradeTest : public BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        SceneObject& confirm = engine.GetScene().CreateTemplate("ConfirmWindow");
        confirm.AddComponent<Canvas>();
        confirm.AddComponent<ConfirmMessage>().descText = WindowTemplate::Label(confirm, "Text");
        auto& window = WindowTemplate::Make<TradeMessage>(engine.GetScene(), "Trade", "качество", "сведения");
        SceneObject& t = window.Owner();
        window.buyButton = &t.CreateChild("Buy").AddComponent<Button>();
        window.sellButton = &t.CreateChild("Sell").AddComponent<Button>();
        window.buyText = WindowTemplate::Label(window.buyButton->Owner(), "Caption", "купить");
        window.sellText = WindowTemplate::Label(window.sellButton->Owner(), "Caption", "продать");
        Messager::Find(engine)->tradeMessage = Ref<Message>(window);
    }

    // The offer, at the top of the scene as the trader's copies are.
    Consumables& Offer(int price, int stack = 1, int maxStack = 1) {
        Consumables& item = Make<Consumables>("Аптечка", stack, maxStack, 0.5f);
        item.nameEng = "Medkit";
        item.price = price;
        return item;
    }

    std::vector<TradeMessage*> TradeWindows() {
        std::vector<TradeMessage*> out;
        for (const auto& root : engine.GetScene().Roots())
            if (auto* w = root->GetComponent<TradeMessage>(); w && !root->IsCut()) out.push_back(w);
        return out;
    }
    // The open yes/no window, or null.
    ConfirmMessage* Question() {
        for (const auto& root : engine.GetScene().Roots())
            if (auto* w = root->GetComponent<ConfirmMessage>(); w && !root->IsCut()) return w;
        return nullptr;
    }
    TradeMessage& OnlyTradeWindow() {
        auto windows = TradeWindows();
        EXPECT_EQ(windows.size(), 1u);
        return *windows.back();
    }
    int Filled() {
        int n = 0;
        for (int i = 0; i < kSlots; ++i)
            n += ItemIn(i) != nullptr;
        return n;
    }
    int Purchases() const { return log.Count("\"Покупка\""); }
};

}  // namespace

TEST_F(TradeTest, WindowsShowOneButtonWithItsCaptionAndThePriceOfTheWholeStack) {
    struct Case {
        const char* language;
        bool buy;
        int price, stack;
        const char* caption;
    };
    const Case cases[] = {
        {"RUS", true, 250, 1, "Купить(-250₽)"},
        {"ENG", true, 100, 5, "Buy(-500₽)"},
        {"RUS", false, 250, 1, "Продать(+250₽)"},
        {"ENG", false, 100, 5, "Sell(+500₽)"},
        {"UKR", true, 7, 1, "Buy(-7₽)"},
        // A stack too dear for a whole number keeps the largest price instead of wrapping negative.
        {"RUS", true, INT_MAX, 2, "Купить(-2147483647₽)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        PlayerData::data.language = c.language;
        Consumables& item = Offer(c.price, c.stack, 10);
        item.FillTradeMessage(c.buy);
        TradeMessage& w = OnlyTradeWindow();
        EXPECT_EQ(w.nameText->Text(), item.names);
        EXPECT_EQ(w.descText->Text(), item.description);
        EXPECT_EQ(w.qualityText->Text(), "качество");
        EXPECT_EQ(w.information->Text(), "сведения");
        EXPECT_EQ(w.buyButton->Owner().ActiveSelf(), c.buy);
        EXPECT_EQ(w.sellButton->Owner().ActiveSelf(), !c.buy);
        EXPECT_EQ((c.buy ? w.buyText : w.sellText)->Text(), c.caption);
        EXPECT_EQ((c.buy ? w.sellText : w.buyText)->Text(), c.buy ? "продать" : "купить");
        EXPECT_EQ(c.buy ? item.sellPrice : item.buyPrice, 0);
        EXPECT_EQ(item.messager.Get(), Messager::Find(engine));
        w.CloseMessage();
        backend.Step();
    }
    EXPECT_EQ(Notices(), 0);
}

TEST_F(TradeTest, BuyingWithExactlyEnoughTwiceBuysTwoCopiesAndTheOfferStays) {
    Consumables& offer = Offer(250);
    PlayerData::data.rubles = 500;
    PlayerData::data.traderRubles = 0;
    offer.FillTradeMessage(true);
    TradeMessage& w = OnlyTradeWindow();
    w.buyButton->Click();
    w.buyButton->Click();
    EXPECT_EQ(PlayerData::data.rubles, 0);
    EXPECT_EQ(PlayerData::data.traderRubles, 500);
    ASSERT_EQ(Filled(), 2);
    EXPECT_NE(ItemIn(0), &offer);
    EXPECT_EQ(ItemIn(1)->nameRus, "Аптечка");
    EXPECT_FALSE(offer.IsCut());
    EXPECT_EQ(TradeWindows().size(), 1u);  // the window stays open
    EXPECT_EQ(Purchases(), 2);
    EXPECT_EQ(Notices(), 0);

    w.buyButton->Click();  // no money left
    EXPECT_EQ(NoticeTitle(), "Недостаточно средств");
    EXPECT_EQ(Filled(), 2);
}

TEST_F(TradeTest, SpaceIsCheckedBeforeMoneyEvenWhenAStackHasRoomAndNoticesStayRussian) {
    PlayerData::data.language = "ENG";
    FillAll(0, kSlots - 1);
    Fill<Consumables>(kSlots - 1, "Аптечка", 1, 10);  // a stack of the same article with room
    Consumables& offer = Offer(100, 1, 10);
    PlayerData::data.rubles = 99;
    offer.FillTradeMessage(true);
    OnlyTradeWindow().buyButton->Click();
    EXPECT_EQ(Notices(), 1);
    EXPECT_EQ(NoticeTitle(), "Не могу купить");
    EXPECT_EQ(ItemIn(kSlots - 1)->stack, 1);

    engine.Destroy(ItemIn(0)->Owner());
    OnlyTradeWindow().buyButton->Click();
    EXPECT_EQ(Notices(), 2);
    EXPECT_EQ(NoticeTitle(), "Недостаточно средств");
    EXPECT_EQ(PlayerData::data.rubles, 99);
    EXPECT_EQ(PlayerData::data.traderRubles, 1000000);
    EXPECT_EQ(Purchases(), 0);
}

TEST_F(TradeTest, AnItemStillOnItsWayIntoTheBagKeepsItsSlotFromAPurchase) {
    FillAll(0, kSlots - 1);
    bag->AddItemAfterUpdate(Make<Head>("Каска"));  // taken off a moment ago
    Consumables& offer = Offer(100);
    PlayerData::data.rubles = 500;
    offer.FillTradeMessage(true);
    OnlyTradeWindow().buyButton->Click();
    EXPECT_EQ(NoticeTitle(), "Не могу купить");
    EXPECT_EQ(PlayerData::data.rubles, 500);

    backend.RunFor(0.05);
    ASSERT_NE(ItemIn(kSlots - 1), nullptr);
    EXPECT_EQ(ItemIn(kSlots - 1)->nameRus, "Каска");
    EXPECT_EQ(Notices(), 1) << "the helmet found its slot";
}

TEST_F(TradeTest, TheMoneyNoticeNamesTheItem) {
    Consumables& offer = Offer(100);
    PlayerData::data.rubles = 0;
    offer.FillTradeMessage(true);
    offer.names = "Аптечка";
    OnlyTradeWindow().buyButton->Click();
    std::string text;
    for (const auto& root : engine.GetScene().Roots())
        if (!root->IsCut() && root->Name() == "Notice")
            text = root->GetComponent<Message>()->descText->Text();
    EXPECT_EQ(text, "Мне не хватает денег на покупку: Аптечка.");
}

TEST_F(TradeTest, SellingAStackAsksFirstThenEmptiesTheSlotAndClosesTheWindow) {
    Consumables& item = Fill<Consumables>(2, "Антирад", 5, 10, 0.4f);
    item.price = 100;
    PlayerData::data.traderRubles = 500;
    PlayerData::data.rubles = 0;
    PlayerData::data.weight = 3;
    PlayerData::data.trading = true;
    Slot(2).OpenThisSlot();
    TradeMessage& w = OnlyTradeWindow();
    EXPECT_EQ(w.sellText->Text(), "Продать(+500₽)");
    w.sellButton->Click();
    ConfirmMessage* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Chosen(), 5) << "the whole stack to begin with";
    EXPECT_EQ(PlayerData::data.rubles, 0) << "nothing sold before the answer";
    question->No();
    backend.Step();
    EXPECT_EQ(ItemIn(2), &item);

    w.sellButton->Click();
    Question()->Yes();
    EXPECT_EQ(PlayerData::data.rubles, 500);
    EXPECT_EQ(PlayerData::data.traderRubles, 0);
    EXPECT_FLOAT_EQ(PlayerData::data.weight, 2.6f);
    EXPECT_EQ(ItemIn(2), nullptr);
    EXPECT_EQ(Purchases(), 1);
    backend.Step();
    EXPECT_TRUE(TradeWindows().empty()) << "the window goes with the item sold";
    EXPECT_EQ(Notices(), 0);
}

TEST_F(TradeTest, ATraderShortOfRublesRefusesAndNothingMoves) {
    Consumables& item = Fill<Consumables>(0, "Антирад", 1, 1, 0.4f);
    item.price = 501;
    PlayerData::data.traderRubles = 500;
    item.FillTradeMessage(false);
    OnlyTradeWindow().sellButton->Click();
    EXPECT_EQ(NoticeTitle(), "Ошибка");
    EXPECT_EQ(PlayerData::data.traderRubles, 500);
    EXPECT_EQ(PlayerData::data.rubles, 2000000);
    EXPECT_EQ(ItemIn(0), &item);
}

TEST_F(TradeTest, AWornItemOpensNoSellWindowAndIsNeverSold) {
    Head& worn = *PlayerData::data.head;
    worn.price = 300;
    worn.FillTradeMessage(false);
    EXPECT_TRUE(TradeWindows().empty());
    EXPECT_EQ(NoticeTitle(), "Не могу продать");

    // A sale asked for by other means is refused all the same.
    worn.messager.Reset();
    worn.SellItem();
    EXPECT_EQ(Notices(), 2);
    backend.Step();
    EXPECT_FALSE(PlayerData::data.head.Empty());
    EXPECT_EQ(PlayerData::data.rubles, 2000000);
    EXPECT_EQ(Purchases(), 0);
}

TEST_F(TradeTest, ABuyWindowWhoseOfferWasReplacedBuysNothingAndCloses) {
    Consumables& offer = Offer(10);
    offer.FillTradeMessage(true);
    TradeMessage& w = OnlyTradeWindow();
    engine.Destroy(offer.Owner());
    w.buyButton->Click();
    EXPECT_EQ(PlayerData::data.rubles, 2000000);
    EXPECT_EQ(Filled(), 0);
    backend.Step();
    EXPECT_TRUE(TradeWindows().empty());
}

// Balances at the ends of the 32-bit range: a trade that would carry either one past it is refused with a
// notice and moves nothing; one that lands exactly on the end goes through.
TEST_F(TradeTest, ATradeThatWouldCarryABalancePastItsRangeIsRefusedAndNothingWraps) {
    struct Case {
        bool buy;
        int price;
        int rubles;
        int traderRubles;
        bool done;
    };
    const Case cases[] = {
        {true, 1, INT_MAX, INT_MAX, false},   // the trader's purse is full
        {true, 1, 1, INT_MAX - 1, true},      // ... to the last ruble
        {true, INT_MIN, 0, 0, false},         // a negative price would pay the hero past the range
        {false, 1, INT_MAX, 1, false},        // the hero's purse is full
        {false, 1, INT_MAX - 1, 1, true},     // ... to the last ruble
        {false, INT_MIN, 0, INT_MAX, false},  // selling at a negative price would overflow the trader
        {false, -1, INT_MIN, 0, false},       // ... or take the hero below the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.buy ? "buy" : "sell") << " at " << c.price << ", hero "
                                        << c.rubles << ", trader " << c.traderRubles);
        for (int i = 0; i < kSlots; ++i)
            if (ItemIn(i)) engine.Destroy(ItemIn(i)->Owner());
        backend.Step();
        Consumables& item = c.buy ? Offer(c.price) : Fill<Consumables>(0, "Антирад", 1, 1, 0.4f);
        item.price = c.price;
        PlayerData::data.rubles = c.rubles;
        PlayerData::data.traderRubles = c.traderRubles;
        const int notices = Notices();
        item.FillTradeMessage(c.buy);
        TradeMessage& w = *TradeWindows().back();
        (c.buy ? w.buyButton : w.sellButton)->Click();
        const std::int64_t moved = c.done ? (c.buy ? -std::int64_t{c.price} : c.price) : 0;
        EXPECT_EQ(PlayerData::data.rubles, c.rubles + moved);
        EXPECT_EQ(PlayerData::data.traderRubles, c.traderRubles - moved);
        EXPECT_EQ(Notices(), notices + (c.done ? 0 : 1));
        if (!c.done) {
            EXPECT_EQ(NoticeTitle(), "Сделка невозможна");
        }
        EXPECT_EQ(Filled(), c.buy == c.done ? 1 : 0);
        w.CloseMessage();
        backend.Step();
    }
}

// A stack that grew under its open sell window (another stack dragged onto it) is not sold at the price
// of what it held: the press shows the true price in a fresh window, and that window sells it whole.
TEST_F(TradeTest, AStackThatChangedUnderItsSellWindowIsPricedAgainBeforeItIsSold) {
    Consumables& item = Fill<Consumables>(0, "Антирад", 2, 10, 0.4f);
    item.price = 100;
    PlayerData::data.rubles = 0;
    PlayerData::data.traderRubles = 5000;
    item.FillTradeMessage(false);
    TradeMessage& stale = OnlyTradeWindow();
    EXPECT_EQ(stale.sellText->Text(), "Продать(+200₽)");
    item.stack = 10;
    // Sold straight from its stale price, it is priced again in a new window instead.
    item.SellItem();
    EXPECT_EQ(PlayerData::data.rubles, 0);
    EXPECT_EQ(ItemIn(0), &item);
    ASSERT_EQ(TradeWindows().size(), 2u);
    EXPECT_EQ(TradeWindows().back()->sellText->Text(), "Продать(+1000₽)");
    // Through the stale window's button, the question asks at the true price.
    item.stack = 10;
    stale.sellButton->Click();
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->descText->Text(), "«Антирад» ×10 за 1000₽");
    EXPECT_EQ(Question()->Chosen(), 10);
    Question()->Yes();
    EXPECT_EQ(PlayerData::data.rubles, 1000);
    EXPECT_EQ(PlayerData::data.traderRubles, 4000);
    EXPECT_EQ(ItemIn(0), nullptr);
}
