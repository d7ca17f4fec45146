/*
 * Shows one offer and passes a tap on it to the item. Each physics step reads `item` afresh, so
 * code that changes it, such as the trader's draw, need not tell the slot. A template set by the
 * scene is copied once, in OnCreate.
 */
#include "trading/TraderSlot.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "inventory/RarityColour.h"
#include "items/ItemMain.h"

namespace {
const engine::ClassRegistrar<TraderSlot> registrar("TraderSlot");
}

void TraderSlot::OnCreate() {
    const auto& children = Owner().Children();
    // Only the first child is looked at, so the picture element has to stay first in the slot.
    if (!children.empty()) img = engine::Ref<engine::Image>(children.front()->GetComponent<engine::Image>());
    if (!img)
        engine::Log::Write(DisplayText() + ": the slot's first child has no image, the offer is not shown");
    // Only templates are copied: an offer the trader drew before the slot came alive is already its own.
    if (item && !item->Owner().Live()) item = engine::Ref<ItemMain>(GetEngine().CopyComponent(*item));
}

void TraderSlot::OnPhysicsStep() {
    if (img) img->picture = item ? item->sprite : uiMask;
    // An empty slot gets the default colour back; otherwise the last offer's rarity would stay on
    // the frame.
    if (edge) edge->color = item ? RarityColour::Of(item->quality) : engine::Color{};
}

void TraderSlot::BuyThisItem() {
    if (item) item->FillTradeMessage(true);
}

void TraderSlot::Describe(engine::ClassDescription<TraderSlot>& d) {
    d.Field("inventory", &TraderSlot::inventory);
    d.Field("item", &TraderSlot::item);
    d.Field("uiMask", &TraderSlot::uiMask);
    d.Field("edge", &TraderSlot::edge);
    d.Operation("BuyThisItem", &TraderSlot::BuyThisItem);
}
