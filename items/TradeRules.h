#pragma once
// What an item hands its three trade operations to. The item does not know the trade rules: the trade
// code installs its own when the game starts. These do nothing, for an item with none installed
// (items/ on its own): no trade window opens and nothing is bought or sold.
class ItemMain;

class TradeRules {
public:
    virtual ~TradeRules() = default;

    virtual void Open(ItemMain& item, bool buy);
    virtual void Buy(ItemMain& item);
    virtual void Sell(ItemMain& item);

    // The rules installed, or these.
    static TradeRules& Installed();
    static void Install(TradeRules* rules);
};
