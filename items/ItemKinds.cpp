/*
 * Looks a kind up by scanning a constant table in order and comparing the whole name, case
 * included. The pointer returned leads into that table, so it stays valid and is never freed.
 */
#include "items/ItemKinds.h"

#include <array>

namespace {
constexpr std::array<ItemKinds::Kind, 8> kKinds = {{
    {"WeaponOne", "weaponOneMessage", "WeaponOne"},
    {"WeaponTwo", "weaponTwoMessage", "WeaponTwo"},
    {"Consumables", "consumablesMessage", "Consumables"},
    {"Head", "headMessage", "Head"},
    {"Body", "bodyMessage", "Body"},
    {"Backpack", "backpackMessage", "Backpack"},
    {"Stuff", "stuffMessage", "Stuff"},
    {"Ammo", "ammoMessage", "Ammo"},
}};
}  // namespace

std::span<const ItemKinds::Kind> ItemKinds::All() {
    return kKinds;
}

const ItemKinds::Kind* ItemKinds::Find(std::string_view name) {
    for (const Kind& kind : kKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}
