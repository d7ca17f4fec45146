#pragma once
// What one expedition did, step by step, for the report window and the balance run.
#include <cstdint>
#include <string>
#include <vector>

#include "expeditions/Hazards.h"

struct ExpeditionReport {
    struct Found {
        std::string nameRus;
        std::string names;  // in the player's language
        std::string picture;
        int value = 0;  // what the trader asks for it: price × stack
    };
    struct Wear {
        std::string names;
        int lost = 0;
    };

    std::uint32_t seed = 0;
    int minutes = 0;
    Hazards::Strengths hazardLoss{};  // health each hazard kind took
    int fights = 0;
    int fightsUnarmed = 0;
    int fightLoss = 0;
    int cartridges = 0;
    std::vector<Wear> wear;
    std::vector<Found> found;
    std::vector<Found> leftBehind;  // found, but the bag had no room
    int exp = 0;
    int levels = 0;
    bool died = false;

    int HealthLost() const {
        int lost = fightLoss;
        for (int h : hazardLoss)
            lost += h;
        return lost;
    }
    int LootValue() const {
        int value = 0;
        for (const auto& f : found)
            value += f.value;
        return value;
    }
};
