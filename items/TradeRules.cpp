/*
 * Keeps one unowned pointer to the rules in force; installing null brings back the do-nothing
 * default, so Installed() always has an object.
 */
#include "items/TradeRules.h"

namespace {
TradeRules none;
TradeRules* installed = &none;
}  // namespace

void TradeRules::Open(ItemMain&, bool) {}
void TradeRules::Buy(ItemMain&) {}
void TradeRules::Sell(ItemMain&) {}

TradeRules& TradeRules::Installed() {
    return *installed;
}

void TradeRules::Install(TradeRules* rules) {
    installed = rules ? rules : &none;
}
