#pragma once
// How an item compares with the one worn in the same place, figure by figure, for its window: the
// difference with its sign, green where this one is better, red where it is worse. Nothing when the
// place is empty or holds this very item, or when no figure differs.
#include <initializer_list>
#include <string>

#include "engine/core/Ref.h"

class Backpack;

class Comparison {
public:
    struct Figure {
        const char* rus;
        const char* eng;
        int mine;
        int worn;
    };

    template <class Armour>
    static std::string OfArmour(const Armour& a, const engine::Ref<Armour>& worn, bool russian) {
        if (!worn || worn == &a) return "";
        const Armour& w = *worn.Get();
        return Lines({{"радиация", "radiation", a.radArmorTrue, w.radArmorTrue},
                      {"огонь", "fire", a.flameArmorTrue, w.flameArmorTrue},
                      {"электро", "electro", a.electroArmorTrue, w.electroArmorTrue},
                      {"химия", "chemicals", a.chemistryArmorTrue, w.chemistryArmorTrue},
                      {"пси", "psi", a.psiArmorTrue, w.psiArmorTrue},
                      {"мутанты", "mutants", a.mutArmorTrue, w.mutArmorTrue},
                      {"пулестойк", "bullets", a.armorTrue, w.armorTrue},
                      {"прочность", "durability", a.durability, w.durability}},
                     russian);
    }

    template <class Weapon>
    static std::string OfWeapon(const Weapon& a, const engine::Ref<Weapon>& worn, bool russian) {
        if (!worn || worn == &a) return "";
        const Weapon& w = *worn.Get();
        return Lines({{"урон от", "damage from", a.minDamage, w.minDamage},
                      {"урон до", "damage to", a.maxDamage, w.maxDamage},
                      {"магазин", "magazine", a.ammo_max, w.ammo_max},
                      {"прочность", "durability", a.durability, w.durability}},
                     russian);
    }

    // The backpack's slots always, then the comparison.
    static std::string OfBackpack(const Backpack& a, const engine::Ref<Backpack>& worn, bool russian);

private:
    static std::string Lines(std::initializer_list<Figure> figures, bool russian);
};
