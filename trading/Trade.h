#pragma once
// Buying from the trader and selling to him, for every item kind alike: the price of the whole stack,
// the checks, the rubles moving between the hero and the trader, and the item moving by copy or going.
// The items hand their trade operations over to it; it installs itself for them as the game starts.
#include <cstdint>
#include <string>

#include "items/TradeRules.h"

class Trade final : public TradeRules {
public:
    // Prices the whole stack, refreshes the item's texts and opens the buy or the sell window. A worn
    // item opens no sell window.
    void Open(ItemMain& item, bool buy) override;
    // Space first, then money; a copy goes into the bag and the offer stays with the trader, unless it
    // was a sale of this visit bought back.
    void Buy(ItemMain& item) override;
    // The trader's money is checked; the item leaves the game, the trader keeping a copy for this visit
    // (BuyBack). A worn item is refused; a stack that changed since its window was priced is priced
    // again in a fresh window and not sold yet.
    void Sell(ItemMain& item) override;

private:
    static bool RefuseWorn(ItemMain& item);
    static bool RefuseOutOfRange(ItemMain& item, std::int64_t rubles, std::int64_t traderRubles);
    static void Notice(ItemMain& item, const std::string& title, const std::string& text);
};
