#pragma once
// One trip to a place, resolved at once through the record's and the items' own operations: the clock
// moves on, each hazard and fight costs health through what the worn armour leaves open, fights spend
// the worn weapons' cartridges and wear weapons and armour, the loot is drawn by the item storage into
// the bag, experience and levels grow. Should health reach 0 the hero is carried back with 1 and keeps
// nothing found. All random draws come from the game's source, seeded with the trip's own seed first,
// so a trip replays exactly.
#include <cstdint>

#include "expeditions/ExpeditionReport.h"
#include "state/PlayerData.h"

struct Place;
class PlaceBook;
class ItemStorage;
class Inventory;

class Expedition {
public:
    struct World {
        PlayerData::Data& hero;  // the record and what it wears
        const PlaceBook& book;
        ItemStorage& storage;  // draws the loot; its inventory is the bag it goes into
        Inventory& bag;
    };

    static ExpeditionReport Go(const Place& place, const World& world, std::uint32_t seed);

    // The health a place's hazards would cost with what is worn now, kind by kind.
    static Hazards::Strengths HazardCosts(const Place& place, const PlayerData::Data& hero);
};
