#pragma once
// The loot tables: the catalogue's template items by category. The trader draws his offers from these
// lists; a drop draws one item of a category by rarity, puts a copy into the inventory and returns the
// template itself. The lists only refer to templates and never hand them out.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"

class Inventory;
class ItemMain;

class ItemStorage : public engine::Component {
public:
    using ItemList = std::vector<engine::Ref<ItemMain>>;

    engine::Ref<Inventory> inventory;
    ItemList medicines;
    ItemList food;
    ItemList ammo;
    ItemList weapons;
    ItemList head;
    ItemList body;
    ItemList backpack;
    ItemList stuff;
    // Working lists of the category being drawn, rebuilt by every drop.
    ItemList commonList;
    ItemList rareList;
    ItemList legendList;
    ItemList mythList;

    enum class Rarity { Common, Rare, Legend, Myth };

    // Sorts the items by `quality` ("common" or empty, "rare", "legend", "myth"; any other value is
    // never drawn), refreshing each one's texts first.
    void FillRarityLists(const ItemList& itemList);

    // One item of the category, or null (logged) when it holds none that can be drawn. A full bag
    // shows its notice and keeps nothing, but the drawn template is returned all the same.
    ItemMain* DropMedicines();
    ItemMain* DropFood();
    ItemMain* DropWeapons();
    ItemMain* DropHead();
    ItemMain* DropBody();
    ItemMain* DropBackpack();
    ItemMain* DropStuff();

    // Up to four draws of 0 to 99: below 80 common, then below 15 rare, below 4 legend, 0 myth, else
    // common.
    static Rarity DrawRarity(const std::function<int()>& percent);

    static void Describe(engine::ClassDescription<ItemStorage>& d);

private:
    ItemMain* Drop(const ItemList& category, const char* categoryName);
    ItemList& ListOf(Rarity rarity);
};
