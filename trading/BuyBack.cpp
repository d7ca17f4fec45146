/*
 * Keeps copies of the items sold during one showing of the trader page and offers them in its
 * slots. Keep and Bought change the list and then refill the slots, so that the slots mirror it by
 * position. Hiding the page destroys the copies and empties both.
 */
#include "trading/BuyBack.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "items/ItemMain.h"
#include "state/PlayerData.h"
#include "trading/TraderSlot.h"
#include "windows/Translation.h"

namespace {
const engine::ClassRegistrar<BuyBack> registrar("BuyBack");
}

void BuyBack::Keep(const ItemMain& sold) {
    engine::Engine& engine = GetEngine();
    // Under the page, so that the copy goes with it; an item carries nothing that draws.
    auto* copy = engine.Copy(sold.Owner(), &Owner()).GetComponent<ItemMain>();
    // Newest goes in front, so a sixth sale pushes the oldest to the back, where the loop destroys
    // it. Its reference may already be empty, hence the check.
    kept_.insert(kept_.begin(), engine::Ref<ItemMain>(*copy));
    while (kept_.size() > kKept) {
        if (kept_.back()) engine.Destroy(kept_.back()->Owner());
        kept_.pop_back();
    }
    FillSlots();
}

void BuyBack::Bought(const ItemMain& item) {
    // Matched by address, not by name or kind: two equal items sold separately remain two separate
    // offers.
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&item](const engine::Ref<ItemMain>& k) { return k.Get() == &item; });
    if (found == kept_.end()) return;
    kept_.erase(found);
    // The kept copy is destroyed here, so the caller should not use the item after this call.
    GetEngine().Destroy(item.Owner());
    FillSlots();
}

void BuyBack::Switch() {
    ShowGoods(!(goods && goods->ActiveSelf()));
}

BuyBack* BuyBack::Find(engine::Engine& engine) {
    engine::SceneObject* page = engine.FindWithTag("Trader");
    return page ? page->GetComponent<BuyBack>() : nullptr;
}

void BuyBack::OnEnable() {
    ShowGoods(true);
}

void BuyBack::OnDisable() {
    for (const auto& item : kept_)
        if (item) GetEngine().Destroy(item->Owner());
    kept_.clear();
    FillSlots();
}

void BuyBack::ShowGoods(bool shown) {
    if (!goods || !sales) {
        engine::Log::Write(DisplayText() + ": the goods or the row of sales are not set, nothing to switch");
        return;
    }
    goods->SetActive(shown);
    sales->SetActive(!shown);
    // The text names the other view: with the goods shown it offers the buy-back row.
    if (switchText)
        switchText->SetText(Translation::Of(shown ? "Выкуп" : "Товар", PlayerData::data.language));
}

void BuyBack::FillSlots() {
    // Slots past the end of the list are cleared: with two sales kept, the third slot onwards gets
    // an empty reference.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->item = i < kept_.size() ? kept_[i] : engine::Ref<ItemMain>();
}

void BuyBack::Describe(engine::ClassDescription<BuyBack>& d) {
    d.Field("slots", &BuyBack::slots);
    d.Field("goods", &BuyBack::goods);
    d.Field("sales", &BuyBack::sales);
    d.Field("switchText", &BuyBack::switchText);
    d.Operation("Switch", &BuyBack::Switch);
}
