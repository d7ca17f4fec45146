// An item's trade operations go to whatever rules are installed, and to none without them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "items/ItemMain.h"
#include "items/TradeRules.h"

namespace {

// Writes every call into one text, so that order, direction and item are compared in a single
// check. The closing semicolon keeps neighbouring entries apart.
class RecordingRules final : public TradeRules {
public:
    void Open(ItemMain& item, bool buy) override {
        calls += (buy ? "open-buy " : "open-sell ") + item.nameRus + ";";
    }
    void Buy(ItemMain& item) override { calls += "buy " + item.nameRus + ";"; }
    void Sell(ItemMain& item) override { calls += "sell " + item.nameRus + ";"; }
    std::string calls;
};

TEST(TradeRulesTest, AnItemHandsItsTradeToTheInstalledRulesAndToNothingWithout) {
    engine::Engine engine;
    ItemMain& item = engine.GetScene().CreateObject("Нож").AddComponent<ItemMain>();
    item.nameRus = "Нож";
    // Kept for the end of the test: the installed rules are global, and `recording` is a local
    // that must not stay installed after it is destroyed.
    TradeRules& game = TradeRules::Installed();
    RecordingRules recording;

    TradeRules::Install(&recording);
    item.FillTradeMessage(true);
    item.FillTradeMessage(false);
    item.BuyItem();
    item.SellItem();
    EXPECT_EQ(recording.calls, "open-buy Нож;open-sell Нож;buy Нож;sell Нож;");

    // A copy of the text, not a reference, so that a call still reaching the recorder would show
    // as a difference.
    const std::string before = recording.calls;
    TradeRules::Install(nullptr);
    item.FillTradeMessage(true);
    item.BuyItem();
    item.SellItem();
    EXPECT_EQ(recording.calls, before);
    // Puts the earlier rules back for the tests that follow.
    TradeRules::Install(&game);
}

}  // namespace
