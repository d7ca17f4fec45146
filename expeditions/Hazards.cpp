#include "expeditions/Hazards.h"

#include <algorithm>
#include <cmath>

#include "items/Body.h"
#include "items/Head.h"

const std::array<Hazards::Kind, Hazards::kCount>& Hazards::Kinds() {
    static const std::array<Kind, kCount> kinds{{
        {"radiation", "радиация", "radiation", &Head::radArmorTrue, &Body::radArmorTrue},
        {"fire", "огонь", "fire", &Head::flameArmorTrue, &Body::flameArmorTrue},
        {"electricity", "электро", "electricity", &Head::electroArmorTrue, &Body::electroArmorTrue},
        {"chemicals", "химия", "chemicals", &Head::chemistryArmorTrue, &Body::chemistryArmorTrue},
        {"psi", "пси", "psi", &Head::psiArmorTrue, &Body::psiArmorTrue},
        {"mutants", "мутанты", "mutants", &Head::mutArmorTrue, &Body::mutArmorTrue},
        {"bullets", "пули", "bullets", &Head::armorTrue, &Body::armorTrue},
    }};
    return kinds;
}

int Hazards::IndexOf(const std::string& key) {
    const auto& kinds = Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (key == kinds[i].key) return static_cast<int>(i);
    return -1;
}

long long Hazards::Protection(std::size_t kind, const Head* head, const Body* body) {
    const Kind& k = Kinds().at(kind);
    return (head ? static_cast<long long>(head->*k.headProtection) : 0) +
           (body ? body->*k.bodyProtection : 0);
}

int Hazards::Cost(int strength, long long protection) {
    if (strength <= 0) return 0;
    const long long open = 100 - std::clamp<long long>(protection, 0, 100);
    return static_cast<int>(std::lround(static_cast<double>(strength) * static_cast<double>(open) / 100.0));
}
