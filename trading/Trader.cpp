/*
 * Fills the trader screen with random offers and keeps its texts current. Showing the screen sets
 * the trading flag in PlayerData and draws new offers: a draw destroys what the slots held, then
 * copies one random template per slot from the storage category that kLayout gives to that slot.
 * Rubles and weight are written again on each frame, while the name block is rebuilt only on
 * showing or after a language change. The flag falls again in OutTrading and in OnDisable.
 */
#include "trading/Trader.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "items/ItemMain.h"
#include "state/HeroText.h"
#include "state/PlayerData.h"
#include "trading/ItemStorage.h"
#include "trading/Matan.h"
#include "trading/TraderSlot.h"

namespace {
const engine::ClassRegistrar<Trader> registrar("Trader");

// Which category fills which offer.
constexpr std::array<ItemStorage::ItemList ItemStorage::*, 16> kLayout = {
    &ItemStorage::medicines, &ItemStorage::medicines, &ItemStorage::medicines, &ItemStorage::medicines,
    &ItemStorage::ammo,      &ItemStorage::ammo,      &ItemStorage::ammo,      &ItemStorage::ammo,
    &ItemStorage::ammo,      &ItemStorage::ammo,      &ItemStorage::stuff,     &ItemStorage::weapons,
    &ItemStorage::weapons,   &ItemStorage::head,      &ItemStorage::backpack,  &ItemStorage::body,
};

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
}  // namespace

void Trader::RandomiseAssortment() {
    // Slots pair with kLayout by index. With 10 slots only medicines and ammunition are offered;
    // with 18 the last two are not touched here.
    if (randomItemTraderSlot.size() < kLayout.size())
        engine::Log::Write(DisplayText() + ": " + std::to_string(randomItemTraderSlot.size()) +
                           " offer slots of 16, the missing offers are not drawn");
    const std::size_t count = std::min(randomItemTraderSlot.size(), kLayout.size());
    engine::Engine& engine = GetEngine();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& slot = randomItemTraderSlot[i];
        // The old offers go before the storage is checked, so a trader without a storage loses
        // them as well.
        if (slot && slot->item) engine.Destroy(slot->item->Owner());
    }
    if (!itemStorage) {
        engine::Log::Write(DisplayText() + ": no item storage, the trader offers nothing");
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto& slot = randomItemTraderSlot[i];
        if (!slot) continue;
        const ItemStorage::ItemList& category = (*itemStorage).*kLayout[i];
        // The number becomes an index without a further check, so it has to stay below the
        // category's size. Draws are independent of each other: with three weapons in storage,
        // slots 11 and 12 can both show the same one.
        const int drawn = Matan::Rnd(0, static_cast<int>(category.size()));
        ItemMain* chosen = category.empty() ? nullptr : category[static_cast<std::size_t>(drawn)].Get();
        // The slot gets a copy because the next draw destroys whatever it holds, and the template
        // must remain for later draws.
        slot->item = chosen ? engine::Ref<ItemMain>(engine.CopyComponent(*chosen)) : nullptr;
    }
}

void Trader::OutTrading() {
    // Cleared here as well as in OnDisable, so trading ends even when there is no screen object to
    // hide.
    PlayerData::data.trading = false;
    if (trading)
        trading->SetActive(false);
    else
        engine::Log::Write(DisplayText() + ": no screen object to hide");
}

void Trader::OnStart() {
    // OnEnable draws too; a later draw replaces the earlier one, so running both still leaves a
    // single set of offers.
    RandomiseAssortment();
    ShowWeight();
    if (heroIcon)
        heroIcon->picture = engine::AssetLoader::Of(GetEngine())
                                .LoadPicture("Image/Avatars/" + PlayerData::data.player_avatar);
}

void Trader::OnEnable() {
    PlayerData::data.trading = true;
    RandomiseAssortment();
    ShowName();
}

void Trader::ShowName() {
    SetText(player_name, HeroText::NameBlock(PlayerData::data));
    nameLanguage_ = PlayerData::data.language;
}

void Trader::OnDisable() {
    PlayerData::data.trading = false;
}

void Trader::OnFrame() {
    const PlayerData::Data& hero = PlayerData::data;
    if (hero.language != nameLanguage_) ShowName();
    SetText(traderRublesText, HeroText::GroupedRubles(hero.traderRubles, hero.language));
    SetText(myRublesText, HeroText::GroupedRubles(hero.rubles, hero.language));
    ShowWeight();
}

void Trader::ShowWeight() {
    SetText(weightText, HeroText::Weight(PlayerData::data));
}

void Trader::Describe(engine::ClassDescription<Trader>& d) {
    d.Field("itemStorage", &Trader::itemStorage);
    d.Field("randomItemTraderSlot", &Trader::randomItemTraderSlot);
    d.Field("trading", &Trader::trading);
    d.Field("traderRublesText", &Trader::traderRublesText);
    d.Field("myRublesText", &Trader::myRublesText);
    d.Field("weightText", &Trader::weightText);
    d.Field("player_name", &Trader::player_name);
    d.Field("heroIcon", &Trader::heroIcon);
    d.Operation("RandomiseAssortment", &Trader::RandomiseAssortment);
    d.Operation("OutTrading", &Trader::OutTrading);
}
