/*
 * Turns a long press on a slot into the split question, or into the item's ordinary window when
 * the stack cannot be split.
 */
#include "windows/SlotSplit.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "inventory/InventorySlot.h"
#include "items/ItemMain.h"
#include "windows/ItemActions.h"
#include "windows/ToastMessage.h"

namespace {
const engine::ClassRegistrar<SlotSplit> registrar("SlotSplit");
}

void SlotSplit::Ask() {
    auto* slot = Owner().GetComponent<InventorySlot>();
    if (!slot) {
        engine::Log::Write(DisplayText() + ": no slot on this object, nothing to split");
        return;
    }
    if (!slot->item) return;
    // Comes before both outcomes, so neither window opens with a drag still pending.
    slot->CancelDrag();
    ItemMain& item = *slot->item;
    if (!ItemActions::Splittable(item)) {
        slot->OpenThisSlot();
        return;
    }
    // The callback captures the engine, not this component, so the answer does not need the slot
    // object to exist still.
    ItemActions::AskToSplit(
        item, [&engine = GetEngine()](const std::string& said) { ToastMessage::Show(engine, said); });
}

void SlotSplit::Describe(engine::ClassDescription<SlotSplit>& d) {
    d.Operation("Ask", &SlotSplit::Ask);
}
