#pragma once
// What a saved game says the hero and the trader own, read from the store's documents as they are, and
// every way in which the saved game is not whole. Buying, selling, equipping, taking off and dragging never
// change `Money()` or `Worth()`; a lost, doubled or half-saved item or trade does. An expedition adds only
// its loot to the worth.
#include <map>
#include <string>
#include <vector>

struct Holdings {
    long long heroRubles = 0;
    long long traderRubles = 0;
    long long itemValue = 0;  // price times stack of every item worn or in the bag
    int items = 0;
    // What an expedition changes beside the bag: the clock (in minutes from day 1, 00:00), experience
    // and deaths, and the saved seed of the last trip.
    long long clockMinutes = 0;
    long long exp = 0;
    long long deaths = 0;
    std::string trip;
    std::vector<std::string> problems;

    long long Money() const { return heroRubles + traderRubles; }
    long long Worth() const { return heroRubles + itemValue; }

    static Holdings Of(const std::map<std::string, std::string>& store);
};
