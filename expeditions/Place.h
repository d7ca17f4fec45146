#pragma once
// One place of the wasteland an expedition can go to, as the data file describes it.
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "expeditions/Hazards.h"

struct Place {
    struct LootDraw {
        std::string category;  // an item storage list: medicines, food, weapons, head, body, backpack, stuff
        int count = 0;
    };

    std::string id;  // the marker's object name
    std::string nameRus;
    std::string nameEng;
    std::string descriptionRus;
    std::string descriptionEng;
    std::string icon;
    engine::Vec2 map;  // a point of the map picture, in its pixels from the top left
    int travelMinutes = 0;
    int searchMinutes = 0;
    Hazards::Strengths hazards{};
    int fightsMin = 0;
    int fightsMax = 0;
    int fightKind = 0;   // the hazard kind whose protection softens a fight's blows
    int cartridges = 0;  // a fight's cartridges
    int damageMin = 0;
    int damageMax = 0;
    int unarmedFactor = 1;  // blows are this many times harder with empty magazines
    int weaponWear = 0;
    int armourWear = 0;
    std::vector<LootDraw> loot;
    int exp = 0;

    int Minutes() const { return travelMinutes + searchMinutes; }
};
