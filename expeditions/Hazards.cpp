/*
 * Keeps the table of harm kinds and works out what a hazard costs in health. A kind's row number
 * is its index in Place::hazards, in fightKind and in a report's losses, so all of them follow the
 * order of this table.
 */
#include "expeditions/Hazards.h"

#include <algorithm>
#include <cmath>

const std::array<Hazards::Kind, Hazards::kCount>& Hazards::Kinds() {
    using Harm = PlayerData::Data::Harm;
    static const std::array<Kind, kCount> kinds{{
        {"radiation", "радиация", "radiation", Harm::Radiation},
        {"fire", "огонь", "fire", Harm::Fire},
        {"electricity", "электро", "electricity", Harm::Electricity},
        {"chemicals", "химия", "chemicals", Harm::Chemicals},
        {"psi", "пси", "psi", Harm::Psi},
        {"mutants", "мутанты", "mutants", Harm::Mutants},
        {"bullets", "пули", "bullets", Harm::Bullets},
    }};
    return kinds;
}

int Hazards::IndexOf(const std::string& key) {
    const auto& kinds = Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (key == kinds[i].key) return static_cast<int>(i);
    return -1;
}

// at() throws for an index outside the table, so a −1 from IndexOf must be caught before this
// call.
long long Hazards::Protection(std::size_t kind, const PlayerData::Data& hero) {
    return hero.WornProtection(Kinds().at(kind).harm);
}

int Hazards::Cost(int strength, long long protection) {
    if (strength <= 0) return 0;
    // Strength 15 against protection 30 leaves 70 open: 15 × 70 / 100 = 10.5, which rounds to 11.
    const long long open = 100 - std::clamp<long long>(protection, 0, 100);
    return static_cast<int>(std::lround(static_cast<double>(strength) * static_cast<double>(open) / 100.0));
}
