/*
 * Binds each button of an item or trade window to a lambda that runs the item's own operation,
 * then compares the state before and after to word the result. ItemMessage::Act supplies the live
 * item and hands the returned text to AfterAction, where an empty text shows no message. Actions
 * that ask first return an empty text at once, and their "yes" handler calls AfterAction later.
 * Window and item may both go while a question is open, so its handlers hold engine::Ref handles
 * and test them again. Part of a stack is sold or thrown away through OnUnits, while splitting is
 * left to the bag's SplitStack.
 */
#include "windows/ItemActions.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "inventory/Inventory.h"
#include "items/Consumables.h"
#include "items/ItemMain.h"
#include "windows/ConfirmMessage.h"

namespace {

// Values outside the int range stop at its ends: 3,000,000,000 becomes 2,147,483,647, where a bare
// cast would turn it negative.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The cast comes before the multiplication so that the product is formed in 64 bits; 50,000 ×
// 50,000 = 2,500,000,000 would already overflow an int.
std::int64_t PriceOf(const ItemMain& item, int units) {
    return static_cast<std::int64_t>(item.price) * units;
}

// Runs `act` on `units` of the item: on the item itself for all of it, otherwise on a copy holding that
// many, taken off its stack. A copy that `act` left in place (refused) goes back onto the stack.
void OnUnits(ItemMain& item, int units, const std::function<void(ItemMain&)>& act) {
    // Because a count at or above the stack ends here, the split below leaves at least one unit on
    // the original.
    if (units >= item.stack) {
        act(item);
        return;
    }
    engine::Engine& engine = item.GetEngine();
    ItemMain& part = *engine.Copy(item.Owner()).GetComponent<ItemMain>();
    // The units move before `act` runs, so the two counts add up to the old stack throughout: 3
    // out of 5 gives 3 on the copy and 2 on the item.
    part.stack = units;
    item.stack -= units;
    // Taken before `act`, which may destroy the copy; after that only this reference can tell
    // whether `part` may still be used.
    const engine::Ref<ItemMain> left(part);
    act(part);
    if (left) {
        // The number taken is what goes back, 2 + 3 = 5 again, and the copy must then be destroyed
        // or the units would exist twice.
        item.stack += units;
        engine.Destroy(part.Owner());
    }
    // The counts were assigned directly, so the bag's weight has to be computed again here, after
    // a refusal as well.
    if (Inventory* inventory = PlayerData::data.inventory.Get()) inventory->CalculateInventoryWeight();
}

// Asks, how many for a stack; "yes" runs `act` on that many and lets the window show the result.
void AskThen(ItemMessage& window, ItemMain& item, const std::string& title, bool quantity,
             std::function<std::string(const ItemMain&, int)> textFor,
             std::function<std::string(ItemMain&, int)> act) {
    // Without a quantity question the limit is 1 and both handlers ignore the number they receive.
    // They use `all`, the stack as it stood when the question opened, so a stack of 5 is named and
    // handled as 5.
    const int most = quantity ? item.stack : 1;
    const int all = item.stack;
    ConfirmMessage::AskQuantity(
        window.GetEngine(), title, most,
        [target = engine::Ref<ItemMain>(item), textFor = std::move(textFor), quantity, all](int n) {
            return target ? textFor(*target, quantity ? n : all) : std::string();
        },
        [window = engine::Ref<ItemMessage>(window), target = engine::Ref<ItemMain>(item),
         act = std::move(act), quantity, all](int n) {
            // The item may have gone while the question was open; nothing is done or reported
            // then.
            if (!target) return;
            const std::string said = act(*target.Get(), quantity ? n : all);
            // The window is tested apart from the item: an answer still takes effect when its
            // window has been closed, only without a message.
            if (window) window->AfterAction(said, target);
        });
}

void ShowNoRoom() {
    Inventory::ShowNoRoomNotice(PlayerData::data.messager, PlayerData::data.IsRussian());
}

}  // namespace

int ItemActions::PriceOfStack(const ItemMain& item) {
    return Clamped(PriceOf(item, item.stack));
}

void ItemActions::PutOn(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item) {
    window.Act<ItemMain>(button, "useButton", item, [](ItemMain& it) {
        // Name and reference are taken before Use, since `it` may no longer exist after it.
        const std::string name = Article(it);
        const engine::Ref<ItemMain> self(it);
        it.Use();
        // Wearing destroys this object, so an item that survives was refused and yields no text.
        return self ? std::string() : Said("Надето: " + name, "Put on: " + name);
    });
}

void ItemActions::TakeOff(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item) {
    window.Act<ItemMain>(button, "takeOffButton", item, [](ItemMain& it) {
        const std::string name = Article(it);
        // Success comes from the return value here, not from the item's survival; the name is read
        // beforehand in case the item goes.
        return PlayerData::data.TakeOff(it) ? Said("Снято: " + name, "Taken off: " + name) : std::string();
    });
}

void ItemActions::Consume(ItemMessage& window, const engine::Ref<engine::Button>& button, Consumables& item) {
    window.Act<Consumables>(button, "useButton", item, [](Consumables& it) {
        const std::string name = Article(it);
        const int before = PlayerData::data.health;
        it.Use();
        // Measuring the difference reports what health really did: from 95 to 100 gives 5, from 50
        // to 40 gives -10.
        const int change = PlayerData::data.health - before;
        if (change == 0) return Said("Использовано: " + name, "Used: " + name);
        // The sign is written separately and the number made positive, because std::to_string
        // would put a plain hyphen before a negative change instead of the minus sign used here.
        const std::string figure = (change > 0 ? "+" : "−") + std::to_string(change > 0 ? change : -change);
        return Said(figure + " здоровья", figure + " health");
    });
}

void ItemActions::ThrowAway(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item) {
    // A plain reference to the window is enough in this lambda: Act tests its own reference before
    // calling it, and AskThen makes a Ref for the handlers that run later.
    window.Act<ItemMain>(button, "deletButton", item, [&window](ItemMain& it) {
        AskThen(
            window, it, Said("Удалить?", "Delete?"), true,
            [](const ItemMain& i, int n) {
                return Said(Article(i, n) + " пропадёт навсегда.", Article(i, n) + " will be gone for good.");
            },
            [](ItemMain& i, int n) {
                const std::string what = Article(i, n);
                const engine::Ref<ItemMain> self(i);
                const int before = i.stack;
                OnUnits(i, n, [](ItemMain& units) { units.Delete(); });
                // Deleting the whole stack destroys the item, deleting a part lowers its count (2
                // of 5 leaves 3). After a refusal OnUnits has restored the count, so neither sign
                // holds and no text is returned.
                const bool done = !self || i.stack < before;
                return done ? Said("Удалено: " + what, "Deleted: " + what) : std::string();
            });
        return std::string();
    });
}

void ItemActions::AskToDismantle(ItemMessage& window, const engine::Ref<engine::Button>& button,
                                 ItemMain& item, void (*dismantle)(ItemMain&)) {
    window.Act<ItemMain>(button, "demountButton", item, [&window, dismantle](ItemMain& it) {
        AskThen(
            window, it, Said("Разобрать?", "Dismantle?"), false,
            [](const ItemMain& i, int n) {
                return Said(Article(i, n) + " пропадёт навсегда.", Article(i, n) + " will be gone for good.");
            },
            [dismantle](ItemMain& i, int n) {
                const std::string what = Article(i, n);
                const engine::Ref<ItemMain> self(i);
                // The operation takes the item as a whole; `n` is the full stack and serves only
                // the wording.
                dismantle(i);
                return self ? std::string() : Said("Разобрано: " + what, "Dismantled: " + what);
            });
        return std::string();
    });
}

bool ItemActions::Splittable(const ItemMain& item) {
    const Inventory* bag = PlayerData::data.inventory.Get();
    // A slot of -1 means that the bag does not hold this item.
    return item.stack > 1 && bag && bag->SlotOf(item) != -1;
}

void ItemActions::AskToSplit(ItemMain& item, std::function<void(const std::string&)> done) {
    if (!Splittable(item)) return;
    // The bag can be used without a test because Splittable has just found one. Room is checked
    // before asking, and SplitStack can still answer NoRoom if the bag fills up meanwhile.
    if (!PlayerData::data.inventory->RoomForNew(PlayerData::data.BagCapacity())) {
        ShowNoRoom();
        return;
    }
    const engine::Ref<ItemMain> target(item);
    // The limit is one less than the stack so that a unit stays behind: a stack of 10 offers at
    // most 9.
    ConfirmMessage* question = ConfirmMessage::AskQuantity(
        item.GetEngine(), Said("Разделить стопку", "Split the stack"), item.stack - 1,
        [target](int n) {
            if (!target) return std::string();
            // Read from the live stack whenever the text is built: 4 out of 10 leaves 6.
            const std::string rest = std::to_string(target->stack - n);
            return Said(Article(*target, n) + " — в свободную ячейку, в стопке останется " + rest + ".",
                        Article(*target, n) + " into a free slot, " + rest + " stay in the stack.");
        },
        [target, done = std::move(done)](int n) {
            Inventory* bag = PlayerData::data.inventory.Get();
            if (!target || !bag) return;
            const std::string what = Article(*target, n);
            switch (bag->SplitStack(*target.Get(), n)) {
                case Inventory::Split::Done:
                    // Open windows still show the old count at this point, so they are refilled
                    // before the caller is told.
                    ItemMessage::RefillOpen(target->GetEngine());
                    // Calling an empty std::function throws, hence the test.
                    if (done) done(Said("Отделено: " + what, "Split off: " + what));
                    break;
                case Inventory::Split::NoRoom:
                    ShowNoRoom();
                    break;
                case Inventory::Split::Refused:
                    break;
            }
        });
    // Half the stack (rounded down) to begin with, the likeliest choice.
    const int half = item.stack / 2;
    if (question) question->QuantityChanged(static_cast<float>(half));
}

void ItemActions::Split(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item) {
    window.Act<ItemMain>(button, "splitButton", item, [&window](ItemMain& it) {
        AskToSplit(it, [w = engine::Ref<ItemMessage>(window),
                        target = engine::Ref<ItemMain>(it)](const std::string& said) {
            if (w) w->AfterAction(said, target);
        });
        return std::string();
    });
}

void ItemActions::Sell(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item) {
    const auto sell = [](ItemMain& i, int n) {
        const int before = PlayerData::data.rubles;
        OnUnits(i, n, [](ItemMain& units) {
            // The price is set for the units being sold: 3 units at 200 give 600, whatever price
            // the full stack carried.
            units.sellPrice = PriceOfStack(units);
            units.SellItem();
        });
        const std::string paid = std::to_string(PlayerData::data.rubles - before) + "₽";
        // The balance decides, since the item may be gone after a sale; an unchanged one means
        // that nothing was sold.
        return PlayerData::data.rubles == before ? std::string()
                                                 : Said("Продано за " + paid, "Sold for " + paid);
    };
    window.Act<ItemMain>(button, "sellButton", item, [&window, sell](ItemMain& it) {
        // A single unit at 999 is sold at once and one at 1000 asks, while two units at 10 ask as
        // well because of the stack.
        if (it.stack <= 1 && PriceOf(it, it.stack) < kDearPrice) return sell(it, it.stack);
        AskThen(
            window, it, Said("Продать?", "Sell?"), it.stack > 1,
            [](const ItemMain& i, int n) {
                const std::string price = std::to_string(PriceOf(i, n)) + "₽";
                return Said(Article(i, n) + " за " + price, Article(i, n) + " for " + price);
            },
            sell);
        return std::string();
    });
}

void ItemActions::Buy(ItemMessage& window, const engine::Ref<engine::Button>& button, ItemMain& item) {
    window.Act<ItemMain>(button, "buyButton", item, [](ItemMain& it) {
        const int before = PlayerData::data.rubles;
        // Worded before BuyItem, which may change the item or its stack.
        const std::string what = Article(it, it.stack);
        it.BuyItem();
        const std::string paid = std::to_string(before - PlayerData::data.rubles) + "₽";
        return PlayerData::data.rubles == before
                   ? std::string()
                   : Said("Куплено: " + what + " за " + paid, "Bought: " + what + " for " + paid);
    });
}
