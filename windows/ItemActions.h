#pragma once
// What the buttons of the item and trade windows do around the item's own operation: each says what it
// did in a short message, and what cannot be undone asks first with the game's yes/no window (throwing
// away, dismantling, selling something dear or a stack), a stack asking how many. The item's operations
// themselves are untouched; part of a stack is split off as a copy of its own and handed to them.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "state/PlayerData.h"
#include "windows/ActionWords.h"
#include "windows/ItemMessage.h"

class ItemMain;
class Consumables;

class ItemActions : public ActionWords {
public:
    // A sale from this price of the whole (or from more than one unit) asks first.
    static constexpr int kDearPrice = 1000;

    // price × stack, as a trade prices it: held in range, since a wrapped product would turn a dear
    // stack into a negative price that pays the buyer.
    static int PriceOfStack(const ItemMain& item);

    // "Надеть": the window goes with the item once it is worn.
    static void PutOn(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item);
    // "Снять": into the bag, and the window goes with the worn item.
    static void TakeOff(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item);
    // "Починить", for every kind with a durability out of 100.
    template <class Item>
    static void Repair(ItemMessage& window, const engine::Ref<engine::Button>& button, Item& item) {
        window.Act<Item>(button, "repairButton", item, [](Item& it) {
            const int before = it.durability;
            it.Repair();
            return it.durability == before
                       ? std::string()
                       : Said("Отремонтировано: " + Article(it), "Repaired: " + Article(it));
        });
    }
    // "Зарядить": the magazine's new count, or why it stayed.
    template <class Weapon>
    static void Reload(ItemMessage& window, const engine::Ref<engine::Button>& button, Weapon& weapon) {
        window.Act<Weapon>(button, "reloadButton", weapon, [](Weapon& w) {
            const int before = w.ammo_num;
            w.ReloadWeapon();
            const std::string count = std::to_string(w.ammo_num) + "/" + std::to_string(w.ammo_max);
            if (w.ammo_num != before) return Said("Заряжено: " + count, "Loaded: " + count);
            if (w.ammo_num >= w.ammo_max) return Said("Магазин полон: " + count, "Magazine full: " + count);
            return Said("Нет патронов: " + w.ammo_type, "No cartridges: " + w.ammo_type);
        });
    }
    // "Использовать": the change to health, or the article used.
    static void Consume(ItemMessage& window, const engine::Ref<engine::Button>& button, Consumables& item);
    // "Удалить": asks, how many of a stack, then throws that many away.
    static void ThrowAway(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item);
    // "Разобрать": asks, then dismantles; `dismantle` is the kind's own operation.
    template <class Item>
    static void Dismantle(ItemMessage& window, const engine::Ref<engine::Button>& button, Item& item) {
        AskToDismantle(window, button, item, [](ItemMain& it) { static_cast<Item&>(it).Demount(); });
    }
    // "Разделить": asks how many units of the stack go into a free slot of the bag, then moves them
    // there; with no free slot, the inventory-full notice instead. Only a stack of two or more in the
    // bag is offered the button.
    static void Split(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item);
    static bool Splittable(const ItemMain& item);
    // The same question about a stack in the bag from anywhere (a long press on its slot); `done` gets
    // the short message once the units have moved.
    static void AskToSplit(ItemMain& item, std::function<void(const std::string&)> done);
    // The trade windows' buttons. Selling part of a stack sells a copy of that many units.
    static void Sell(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item);
    static void Buy(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item);

private:
    static void AskToDismantle(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item,
                               void (*dismantle)(ItemMain&));
};
