/*
 * Draws random loot from the template lists, one category at a time. Each public drop passes its
 * list to Drop, which sorts it into the four rarity lists, draws a rarity, falls back to another
 * if that one is empty, and picks an item evenly from the list it settled on. The rarity lists are
 * shared by all categories, so they hold only the latest one sorted.
 */
#include "trading/ItemStorage.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "items/ItemMain.h"
#include "trading/Matan.h"

namespace {
const engine::ClassRegistrar<ItemStorage> registrar("ItemStorage");
}

void ItemStorage::FillRarityLists(const ItemList& itemList) {
    commonList.clear();
    rareList.clear();
    legendList.clear();
    mythList.clear();
    for (const auto& item : itemList) {
        if (!item) continue;
        item->ComposeDescription();
        const std::string& q = item->quality;
        if (q == "common" || q.empty())
            commonList.push_back(item);
        else if (q == "rare")
            rareList.push_back(item);
        else if (q == "legend")
            legendList.push_back(item);
        else if (q == "myth")
            mythList.push_back(item);
    }
}

// Each test makes a fresh draw, so the odds multiply. With even draws, rare comes out at 20% × 15%
// = 3%, legend at 20% × 85% × 4% = 0.68%, myth at about 0.16%, and common takes the remaining
// 96.16%. Draws of 90, 20 and 3 give legend.
ItemStorage::Rarity ItemStorage::DrawRarity(const std::function<int()>& percent) {
    if (percent() < 80) return Rarity::Common;
    if (percent() < 15) return Rarity::Rare;
    if (percent() < 4) return Rarity::Legend;
    if (percent() < 1) return Rarity::Myth;
    return Rarity::Common;
}

ItemStorage::ItemList& ItemStorage::ListOf(Rarity rarity) {
    switch (rarity) {
        case Rarity::Rare:
            return rareList;
        case Rarity::Legend:
            return legendList;
        case Rarity::Myth:
            return mythList;
        case Rarity::Common:
            break;
    }
    return commonList;
}

ItemMain* ItemStorage::Drop(const ItemList& category, const char* categoryName) {
    // The sorting must come first: the search below looks at which rarity lists are empty, and
    // they would otherwise still describe the previous category.
    FillRarityLists(category);
    const int chosen = static_cast<int>(DrawRarity([] { return Matan::Rnd(0, 100); }));
    // A rarity the category lacks gives way to the next more common one that it has; a category
    // with common items missing falls to the nearest rarer one.
    const ItemList* from = nullptr;
    // Both loops rely on the enum running from common to rarest. If rare is drawn and only common
    // and legend exist, this loop steps down to common; if common is drawn there, it is taken at
    // once. Only when nothing at or below the drawn rarity exists does the second loop climb.
    for (int r = chosen; r >= 0 && !from; --r)
        if (!ListOf(static_cast<Rarity>(r)).empty()) from = &ListOf(static_cast<Rarity>(r));
    for (int r = chosen + 1; r <= static_cast<int>(Rarity::Myth) && !from; ++r)
        if (!ListOf(static_cast<Rarity>(r)).empty()) from = &ListOf(static_cast<Rarity>(r));
    if (!from) {
        engine::Log::Write(DisplayText() + ": the " + categoryName + " list holds no item to drop");
        return nullptr;
    }
    // The upper bound is excluded and the list is not empty, so the index stays in range. Empty
    // references were skipped while sorting.
    ItemMain* item = (*from)[static_cast<std::size_t>(Matan::Rnd(0, static_cast<int>(from->size())))].Get();
    // A missing inventory is only logged; the caller still gets the drawn template.
    if (inventory)
        inventory->AddItem(*item);
    else
        engine::Log::Write(DisplayText() + ": no inventory to take the dropped " + item->nameRus);
    return item;
}

ItemMain* ItemStorage::DropMedicines() {
    return Drop(medicines, "medicines");
}
ItemMain* ItemStorage::DropFood() {
    return Drop(food, "food");
}
ItemMain* ItemStorage::DropWeapons() {
    return Drop(weapons, "weapons");
}
ItemMain* ItemStorage::DropHead() {
    return Drop(head, "head");
}
ItemMain* ItemStorage::DropBody() {
    return Drop(body, "body");
}
ItemMain* ItemStorage::DropBackpack() {
    return Drop(backpack, "backpack");
}
ItemMain* ItemStorage::DropStuff() {
    return Drop(stuff, "stuff");
}

void ItemStorage::Describe(engine::ClassDescription<ItemStorage>& d) {
    d.Field("inventory", &ItemStorage::inventory);
    d.Field("medicines", &ItemStorage::medicines);
    d.Field("food", &ItemStorage::food);
    d.Field("ammo", &ItemStorage::ammo);
    d.Field("weapons", &ItemStorage::weapons);
    d.Field("head", &ItemStorage::head);
    d.Field("body", &ItemStorage::body);
    d.Field("backpack", &ItemStorage::backpack);
    d.Field("stuff", &ItemStorage::stuff);
}
