/*
 * Shows on a label the price of the stack in the slot on the same object. The slot is looked up
 * once at the start, while item and price are read anew every frame, so the label follows changes
 * without being told.
 */
#include "trading/PriceTag.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "inventory/InventorySlot.h"
#include "items/ItemMain.h"
#include "state/PlayerData.h"
#include "trading/TraderSlot.h"
#include "windows/ItemActions.h"

namespace {
const engine::ClassRegistrar<PriceTag> registrar("PriceTag");

// One decimal below ten of the unit, none above: 2,5М, 12М.
std::string Scaled(int rubles, int unit, const char* rus, const char* eng, bool russian) {
    // Division cuts off instead of rounding: 2590000 in millions gives 25 tenths, "2,5М".
    // Thousands start at 10000, which is already 100 tenths, so only millions ever show a decimal.
    const int tenths = rubles / (unit / 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths < 100 && tenths % 10 != 0) text += (russian ? "," : ".") + std::to_string(tenths % 10);
    return text + (russian ? rus : eng);
}
}  // namespace

std::string PriceTag::Short(int rubles, bool russian) {
    if (rubles < 10000) return std::to_string(rubles) + "₽";
    if (rubles < 1000000) return Scaled(rubles, 1000, "к", "k", russian) + "₽";
    return Scaled(rubles, 1000000, "М", "M", russian) + "₽";
}

void PriceTag::OnStart() {
    if (auto* offer = Owner().GetComponent<TraderSlot>()) offer_ = engine::Ref<TraderSlot>(*offer);
    if (auto* slot = Owner().GetComponent<InventorySlot>()) slot_ = engine::Ref<InventorySlot>(*slot);
}

void PriceTag::OnFrame() {
    if (!label) return;
    // A trader's offer takes precedence over a bag slot; with neither, the label is hidden.
    const ItemMain* item = offer_ ? offer_->item.Get() : slot_ ? slot_->item.Get() : nullptr;
    const bool shown = item && (!onlyWhileTrading || PlayerData::data.trading);
    label->SetVisible(shown);
    if (shown) label->SetText(Short(ItemActions::PriceOfStack(*item), PlayerData::data.IsRussian()));
}

void PriceTag::Describe(engine::ClassDescription<PriceTag>& d) {
    d.Field("label", &PriceTag::label);
    d.Field("onlyWhileTrading", &PriceTag::onlyWhileTrading);
}
