#include "trading/Trade.h"

#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "items/ItemMain.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "trading/BuyBack.h"
#include "windows/ItemActions.h"
#include "windows/Messager.h"

namespace {
// Installed for the items before any scene exists; nothing in the game trades otherwise.
struct Installer {
    Installer() { TradeRules::Install(&rules); }
    Trade rules;
} installer;

bool InRange(std::int64_t rubles) {
    return rubles >= std::numeric_limits<int>::min() && rubles <= std::numeric_limits<int>::max();
}
}  // namespace

void Trade::Open(ItemMain& item, bool buy) {
    item.messager = engine::Ref<Messager>(Messager::Find(item.GetEngine()));
    if (buy)
        item.buyPrice = ItemActions::PriceOfStack(item);
    else
        item.sellPrice = ItemActions::PriceOfStack(item);
    item.ComposeDescription();
    if (!buy && RefuseWorn(item)) return;
    if (!item.messager) {
        engine::Log::Write(item.DisplayText() + ": no window factory tagged \"Messager\", no trade window");
        return;
    }
    if (buy)
        item.messager->SendTradeMessageBuy(item);
    else
        item.messager->SendTradeMessageSell(item);
}

void Trade::Buy(ItemMain& item) {
    PlayerData::Data& hero = PlayerData::data;
    if (!hero.inventory) {
        engine::Log::Write(item.DisplayText() + ": the hero has no inventory, nothing bought");
        return;
    }
    // An item taken off a moment ago is still on its way into the bag: its slot is not for sale.
    if (!hero.inventory->RoomForNew(hero.BagCapacity())) {
        Notice(item, "Не могу купить", "В моем рюкзаке не хватает места для новых предметов.");
        return;
    }
    if (hero.rubles < item.buyPrice) {
        Notice(item, "Недостаточно средств", "Мне не хватает денег на покупку: " + item.names + ".");
        return;
    }
    const std::int64_t rubles = std::int64_t{hero.rubles} - item.buyPrice;
    const std::int64_t traderRubles = std::int64_t{hero.traderRubles} + item.buyPrice;
    if (RefuseOutOfRange(item, rubles, traderRubles)) return;
    hero.rubles = static_cast<int>(rubles);
    hero.traderRubles = static_cast<int>(traderRubles);
    SoundManager::PlaySound("Покупка");
    hero.inventory->AddItem(item);
    if (BuyBack* kept = BuyBack::Find(item.GetEngine())) kept->Bought(item);
}

void Trade::Sell(ItemMain& item) {
    if (RefuseWorn(item)) return;
    // The stack grew or shrank under the open window (a drag joined or split it): selling it whole at
    // the price of what it held would lose the difference. The player is shown the true price first.
    if (ItemActions::PriceOfStack(item) != item.sellPrice) {
        Open(item, false);
        return;
    }
    PlayerData::Data& hero = PlayerData::data;
    if (hero.traderRubles < item.sellPrice) {
        Notice(item, "Ошибка", "У торговца не хватает рублей для покупки этого предмета.");
        return;
    }
    const std::int64_t rubles = std::int64_t{hero.rubles} + item.sellPrice;
    const std::int64_t traderRubles = std::int64_t{hero.traderRubles} - item.sellPrice;
    if (RefuseOutOfRange(item, rubles, traderRubles)) return;
    hero.rubles = static_cast<int>(rubles);
    hero.weight -= item.weight;
    hero.traderRubles = static_cast<int>(traderRubles);
    SoundManager::PlaySound("Покупка");
    if (BuyBack* kept = BuyBack::Find(item.GetEngine())) kept->Keep(item);
    item.GetEngine().Destroy(item.Owner());
}

// Selling what the hero wears would leave its place holding a destroyed item.
bool Trade::RefuseWorn(ItemMain& item) {
    if (!PlayerData::data.IsWorn(item)) return false;
    const bool russian = PlayerData::data.IsRussian();
    Notice(item, russian ? "Не могу продать" : "Cannot sell",
           russian ? "Этот предмет надет на меня. Сначала его нужно снять."
                   : "I am wearing this item. I have to take it off first.");
    return true;
}

// A balance is a 32-bit count: a trade that would carry either one past it is refused, never wrapped.
bool Trade::RefuseOutOfRange(ItemMain& item, std::int64_t rubles, std::int64_t traderRubles) {
    if (InRange(rubles) && InRange(traderRubles)) return false;
    const bool russian = PlayerData::data.IsRussian();
    Notice(item, russian ? "Сделка невозможна" : "No deal",
           russian ? "Столько рублей не сосчитать: сделка отменена."
                   : "That many rubles cannot be counted: the trade is off.");
    return true;
}

void Trade::Notice(ItemMain& item, const std::string& title, const std::string& text) {
    if (!item.messager) item.messager = engine::Ref<Messager>(Messager::Find(item.GetEngine()));
    if (item.messager)
        item.messager->SendStandartMessage(title, text);
    else
        engine::Log::Write(item.DisplayText() + ": no window factory for the notice \"" + title + "\"");
}
