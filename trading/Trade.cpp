#include "trading/Trade.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "items/ItemMain.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
// Installed for the items before any scene exists; nothing in the game trades otherwise.
struct Installer {
    Installer() { TradeRules::Install(&rules); }
    Trade rules;
} installer;

// The whole stack at the unit price, held in range: a wrapped product would turn a dear stack into a
// negative price that pays the buyer.
int StackPrice(const ItemMain& item) {
    const std::int64_t wide = static_cast<std::int64_t>(item.price) * item.stack;
    return static_cast<int>(
        std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void Trade::Open(ItemMain& item, bool buy) {
    item.messager = engine::Ref<Messager>(Messager::Find(item.GetEngine()));
    if (buy)
        item.buyPrice = StackPrice(item);
    else
        item.sellPrice = StackPrice(item);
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
    if (!hero.inventory->RoomForNew()) {
        Notice(item, "Не могу купить", "В моем рюкзаке не хватает места для новых предметов.");
        return;
    }
    if (hero.rubles < item.buyPrice) {
        Notice(item, "Недостаточно средств", "Мне не хватает денег на покупку: " + item.names + ".");
        return;
    }
    hero.rubles -= item.buyPrice;
    hero.traderRubles += item.buyPrice;
    SoundManager::PlaySound("Покупка");
    hero.inventory->AddItem(item);
}

void Trade::Sell(ItemMain& item) {
    if (RefuseWorn(item)) return;
    PlayerData::Data& hero = PlayerData::data;
    if (hero.traderRubles < item.sellPrice) {
        Notice(item, "Ошибка", "У торговца не хватает рублей для покупки этого предмета.");
        return;
    }
    hero.rubles += item.sellPrice;
    hero.weight -= item.weight;
    hero.traderRubles -= item.sellPrice;
    SoundManager::PlaySound("Покупка");
    item.GetEngine().Destroy(item.Owner());
}

// Selling what the hero wears would leave its place holding a destroyed item.
bool Trade::RefuseWorn(ItemMain& item) {
    if (!PlayerData::data.IsWorn(item)) return false;
    const bool russian = PlayerData::data.language == "RUS";
    Notice(item, russian ? "Не могу продать" : "Cannot sell",
           russian ? "Этот предмет надет на меня. Сначала его нужно снять."
                   : "I am wearing this item. I have to take it off first.");
    return true;
}

void Trade::Notice(ItemMain& item, const std::string& title, const std::string& text) {
    if (!item.messager) item.messager = engine::Ref<Messager>(Messager::Find(item.GetEngine()));
    if (item.messager)
        item.messager->SendStandartMessage(title, text);
    else
        engine::Log::Write(item.DisplayText() + ": no window factory for the notice \"" + title + "\"");
}
