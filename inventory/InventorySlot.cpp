/*
 * Paints one slot of the bag and lets its item be dragged onto another slot. Each physics step of
 * a draggable slot puts the picture back in place, lets DragAndDrop carry it to the pointer while
 * `touch` is set and remember the slot under it, then repaints. The first step after `touch`
 * clears performs the drop: a merge with the target's item if possible, otherwise a move. Item
 * changes made here go through SlotStore, while Show and ShowFree only paint.
 */
#include "inventory/InventorySlot.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/services/Log.h"
#include "engine/ui/Camera.h"
#include "inventory/BagCarrier.h"
#include "inventory/RarityColour.h"
#include "inventory/SlotStore.h"
#include "items/ItemMain.h"
#include "windows/ActionWords.h"
#include "windows/ItemMessage.h"
#include "windows/ToastMessage.h"

namespace {
const engine::ClassRegistrar<InventorySlot> registrar("InventorySlot");
}  // namespace

// Only the first child is searched, so the order of the children matters. Without an image `img`
// stays unset, and each later use tests for that.
void InventorySlot::OnStart() {
    const auto& children = Owner().Children();
    if (!children.empty()) img = children.front()->GetComponent<engine::Image>();
    if (!img) engine::Log::Write(DisplayText() + ": the first child has no image, the slot shows nothing");
}

void InventorySlot::RaisePicture(bool raised) {
    // `dragCanvas` doubles as the raised flag, so calling this on every step of a drag adds one
    // canvas, not one per step.
    if (!img || raised == static_cast<bool>(dragCanvas)) return;
    if (!raised) {
        GetEngine().Destroy(*dragCanvas);
        return;
    }
    engine::Canvas& canvas = img->Owner().AddComponent<engine::Canvas>();
    if (const engine::Canvas* bag = engine::Canvas::Of(Owner())) {
        // One above the bag's own order, so 5 becomes 6 and the dragged picture is drawn over the
        // neighbouring slots.
        canvas.sortingOrder = bag->sortingOrder + 1;
        canvas.camera = bag->camera;
    }
    dragCanvas = &canvas;
}

void InventorySlot::OnPhysicsStep() {
    if (dragAndDrop) {
        if (img) img->Owner().SetWorldPosition(Owner().WorldPosition());
        DragAndDrop();
        // Comes after DragAndDrop, which may have emptied `item` by a drop; the picture is lowered
        // on release and also when the item vanishes in mid-drag.
        RaisePicture(touch && item);
    }
    // Repainting every step also shows items assigned from outside without a call to Show, as
    // Inventory::Land does.
    Show();
}

void InventorySlot::Show() {
    if (!item) {
        ShowFree();
        return;
    }
    if (img) img->picture = item->sprite;
    if (edge) edge->color = RarityColour::Of(item->quality);
    if (stackT) {
        stackT->SetText(std::to_string(item->stack));
        stackT->SetVisible(item->maxStack > 1);
    }
}

void InventorySlot::ShowFree() {
    if (img) img->picture = uiMask;
    if (edge) edge->color = {};
    if (stackT) {
        stackT->SetText("0");
        stackT->SetVisible(false);
    }
}

void InventorySlot::DragAndDrop() {
    if (!item) {
        // A target chosen for an item that has gone must not receive the next item this slot gets.
        secondSlot.Reset();
        overDealer = false;
        return;
    }
    if (touch) {
        engine::Engine& engine = GetEngine();
        const engine::Camera* camera = engine::Camera::Main(engine);
        if (!camera) return;
        const engine::Vec3 world = camera->ScreenToWorld(engine.Pointer().Position());
        if (img) img->Owner().SetWorldPosition({world.x, world.y, 0});
        const engine::SceneObject* hit = engine::Physics2D::PointTest(engine, world);
        // Once as the dragged item comes over the dealer, not on every step it stays there.
        const bool dealer = hit && hit->Tag() == "Dealer";
        if (dealer && !overDealer) engine::Log::Write("Dealer");
        overDealer = dealer;
        // Over empty space the last target is kept, so a release there drops onto the slot the
        // pointer last passed over.
        if (!hit) return;
        auto* other = hit->GetComponent<InventorySlot>();
        // Names can stand for the slots because Describe requires them to be unique. The target
        // must allow dragging too.
        if (other && hit->Name() != Owner().Name() && other->dragAndDrop) secondSlot = other;
        return;
    }
    overDealer = false;
    if (secondSlot) Drop();
}

void InventorySlot::CancelDrag() {
    touch = false;
    // Without this, the next step would see `touch` cleared with a target still set and carry out
    // the drop.
    secondSlot.Reset();
    if (img) img->Owner().SetWorldPosition(Owner().WorldPosition());
    RaisePicture(false);
}

void InventorySlot::Drop() {
    InventorySlot& target = *secondSlot;
    // Read before the merge changes it: a target going from 7 to 10 is reported as 3 units
    // stacked.
    const int had = target.item ? target.item->stack : 0;
    SlotStore::Moved moved = SlotStore::Merge(GetEngine(), item, target.item);
    if (moved == SlotStore::Moved::Merged) {
        const std::string what = ActionWords::Article(*target.item, target.item->stack - had);
        ToastMessage::Show(GetEngine(), ActionWords::Said("Сложено: " + what, "Stacked: " + what));
        ItemMessage::RefillOpen(GetEngine());
    }
    // A move is tried only when the merge did nothing, so a merge that left a remainder here is
    // not followed by one.
    if (moved == SlotStore::Moved::Nothing) moved = SlotStore::Move(GetEngine(), item, target.item);
    if (moved == SlotStore::Moved::Moved || moved == SlotStore::Moved::Merged) {
        target.Show();
        if (moved == SlotStore::Moved::Moved || !item)
            ShowFree();
        else
            Show();
    }
    // Cleared whatever the outcome, or the next step would drop again.
    secondSlot.Reset();
    if (img) img->Owner().SetWorldPosition(Owner().WorldPosition());
}

void InventorySlot::PutItem(ItemMain& item_) {
    SlotStore::PutItem(GetEngine(), item, item_);
    Show();
}

void InventorySlot::OpenThisSlot() {
    if (!item) return;
    if (BagCarrier::Installed().Trading())
        item->FillTradeMessage(false);
    else
        item->FillMainMessage();
}

void InventorySlot::DeleteItem() {
    if (!item) return;
    SlotStore::DeleteItem(GetEngine(), item);
    ShowFree();
}

// The object's name is the key of the saved entry, so renaming a slot in the scene cuts it off
// from what was saved under the old name.
void InventorySlot::Save() {
    SlotStore::Save(GetEngine().Prefs(), Owner().Name(), item);
}

// False makes Inventory::LoadInventorySlots empty the slot.
bool InventorySlot::RestoreEntry() {
    return SlotStore::Restore(GetEngine(), Owner().Name(), item);
}

void InventorySlot::Describe(engine::ClassDescription<InventorySlot>& d) {
    // Two slots with one name would share a saved entry, and neither could be dropped onto the
    // other.
    d.RequireUniqueObjectNames();
    d.Field("type", &InventorySlot::type);
    d.Field("item", &InventorySlot::item);
    d.Field("uiMask", &InventorySlot::uiMask);
    d.Field("stackT", &InventorySlot::stackT);
    d.Field("edge", &InventorySlot::edge);
    d.Field("dragAndDrop", &InventorySlot::dragAndDrop);
    d.Field("touch", &InventorySlot::touch);
    d.Field("secondSlot", &InventorySlot::secondSlot);
    d.Operation("touchMethod", &InventorySlot::touchMethod);
    d.Operation("OpenThisSlot", &InventorySlot::OpenThisSlot);
    d.Operation("DeleteItem", &InventorySlot::DeleteItem);
    d.Operation("Save", &InventorySlot::Save);
    d.Operation("Load", &InventorySlot::Load);
    d.Operation("DragAndDrop", &InventorySlot::DragAndDrop);
}
