#pragma once
// The seven kinds of harm a place can do, each with the armour protection that answers it: the data
// file's key, the names of the kind, and the harm of the record whose worn protection answers it.
#include <array>
#include <cstddef>
#include <string>

#include "state/PlayerData.h"

class Hazards {
public:
    static constexpr std::size_t kCount = 7;
    using Strengths = std::array<int, kCount>;

    struct Kind {
        const char* key;  // as in the data file
        const char* nameRus;
        const char* nameEng;
        PlayerData::Data::Harm harm;
    };

    static const std::array<Kind, kCount>& Kinds();
    // The kind's index for a data file key, or -1.
    static int IndexOf(const std::string& key);
    // The summed effective protection of the hero's worn armour against a kind, as the equipment screen
    // shows it.
    static long long Protection(std::size_t kind, const PlayerData::Data& hero);
    // Health a hazard of this strength costs through that protection: strength × (100 − protection) / 100,
    // rounded to the nearest; protection beyond 0..100 counts as its nearest end, so armour never heals.
    static int Cost(int strength, long long protection);
};
