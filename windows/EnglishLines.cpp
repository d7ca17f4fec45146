/*
 * Composes an item's English description from its figures, with colour tags for the label. The
 * overload of Of is chosen by the item's static type, so a caller needs the concrete kind, not an
 * ItemMain. Both armour kinds share one template and both weapon kinds another; each description
 * ends with PriceAndWeight.
 */
#include "windows/EnglishLines.h"

#include <cstdint>

#include "items/Ammo.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Consumables.h"
#include "items/Head.h"
#include "items/ItemText.h"
#include "items/Stuff.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"

namespace {
std::string White(const std::string& value) {
    return "<color=white>" + value + "</color>";
}

// A zero effect gives no line at all. 5 gives a lime +5, with the plus added here; -5 gives a red
// -5, whose minus comes from to_string.
std::string Signed(const char* label, int value) {
    if (value == 0) return "";
    return std::string(label) + ": <color=" + (value > 0 ? "lime>+" : "red>") + std::to_string(value) +
           "</color>\n";
}
}  // namespace

// The price is widened to 64 bits before it is multiplied, so a large stack cannot overflow int:
// 150 a unit and a stack of 3 give 450. There is no line break at the end, so callers put their
// own before this part.
std::string EnglishLines::PriceAndWeight(const ItemMain& item) {
    return "Price: " + White(ItemText::Whole(static_cast<std::int64_t>(item.price) * item.stack) + "₽") +
           "\nWeight: " + White(ItemText::Real(item.weight * static_cast<float>(item.stack)) + " kg");
}

// Both templates are defined here and not in the header, which works because only the Of overloads
// below instantiate them. An armour type needs all the fields read here, under these names.
template <class Armour>
std::string EnglishLines::OfArmour(const Armour& a) {
    std::string text = "Class: " + White(a.categoryEng) + "\n";
    const std::pair<const char*, int> protections[] = {
        {"radiation", a.radArmorTrue},   {"fire", a.flameArmorTrue},
        {"electro", a.electroArmorTrue}, {"chemicals", a.chemistryArmorTrue},
        {"psi", a.psiArmorTrue},         {"mutants", a.mutArmorTrue},
        {"bullets", a.armorTrue}};
    // Unlike the effects of consumables, a protection of zero keeps its line, so armours show the
    // same seven rows.
    for (const auto& [against, value] : protections)
        text += " <color=green>" + std::to_string(value) + "%</color> - " + against + "\n";
    return text + "Durability: " + White(std::to_string(a.durability) + "/100") + "\n" + PriceAndWeight(a);
}

// The magazine shows loaded rounds against capacity, such as 12/30, with the ammunition type in
// brackets on the next line.
template <class Weapon>
std::string EnglishLines::OfWeapon(const Weapon& w) {
    return "Damage: <color=lime>" + std::to_string(w.minDamage) + "-" + std::to_string(w.maxDamage) +
           "</color>\nClass: " + White(w.categoryEng) +
           "\nMagazine: " + White(std::to_string(w.ammo_num) + "/" + std::to_string(w.ammo_max)) + "\n" +
           White("(" + w.ammo_type + ")") + "\nDurability: " + White(std::to_string(w.durability) + "/100") +
           "\n" + PriceAndWeight(w);
}

std::string EnglishLines::Of(const Head& item) {
    return OfArmour(item);
}
std::string EnglishLines::Of(const Body& item) {
    return OfArmour(item);
}
std::string EnglishLines::Of(const WeaponOne& item) {
    return OfWeapon(item);
}
std::string EnglishLines::Of(const WeaponTwo& item) {
    return OfWeapon(item);
}

// The slot count is absent here; Comparison::OfBackpack supplies it.
std::string EnglishLines::Of(const Backpack& item) {
    return "Durability: " + White(std::to_string(item.durability) + "/100") + "\n" + PriceAndWeight(item);
}

std::string EnglishLines::Of(const Stuff& item) {
    return PriceAndWeight(item);
}

// Only effects that change something are listed, so health 20 with the rest at zero gives one
// effect line. Radiation cannot go through Signed, as its colours are reversed: +10 is red and -10
// is lime.
std::string EnglishLines::Of(const Consumables& item) {
    std::string text;
    if (item.health != 0) text += Signed("Health", item.health);
    text += Signed("Energy", item.energy) + Signed("Hunger", item.hungry) + Signed("Thirst", item.thirst);
    // A rise of radiation is bad news.
    if (item.radiation != 0)
        text += std::string("Radiation: <color=") + (item.radiation > 0 ? "red>+" : "lime>") +
                std::to_string(item.radiation) + "</color>\n";
    return text + "Units: " + White(std::to_string(item.stack)) + "\n" + PriceAndWeight(item);
}

// Penetration and stopping are properties of the round and are not multiplied by the stack, unlike
// price and weight.
std::string EnglishLines::Of(const Ammo& item) {
    return "Bullet: " + White(item.categoryEng) + "\nRounds: " + White(std::to_string(item.stack)) +
           "\nPenetration: " + White(ItemText::Real(item.penetration)) +
           "\nStopping: " + White(ItemText::Real(item.stopping)) + "\n" + PriceAndWeight(item);
}
