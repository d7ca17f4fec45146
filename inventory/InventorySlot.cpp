#include "inventory/InventorySlot.h"

#include <utility>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Camera.h"
#include "inventory/RarityColour.h"
#include "items/ItemMain.h"
#include "items/SavedItem.h"
#include "state/PlayerData.h"
#include "state/SaveAside.h"

namespace {
const engine::ClassRegistrar<InventorySlot> registrar("InventorySlot");
}  // namespace

void InventorySlot::OnStart() {
    const auto& children = Owner().Children();
    if (!children.empty()) img = children.front()->GetComponent<engine::Image>();
    if (!img) engine::Log::Write(DisplayText() + ": the first child has no image, the slot shows nothing");
}

void InventorySlot::RaisePicture(bool raised) {
    if (!img || raised == static_cast<bool>(dragCanvas)) return;
    if (!raised) {
        GetEngine().Destroy(*dragCanvas);
        return;
    }
    engine::Canvas& canvas = img->Owner().AddComponent<engine::Canvas>();
    if (const engine::Canvas* bag = engine::Canvas::Of(Owner())) {
        canvas.sortingOrder = bag->sortingOrder + 1;
        canvas.camera = bag->camera;
    }
    dragCanvas = &canvas;
}

void InventorySlot::OnPhysicsStep() {
    if (dragAndDrop) {
        if (img) img->Owner().SetWorldPosition(Owner().WorldPosition());
        DragAndDrop();
        RaisePicture(touch && item);
    }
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
        if (!hit) return;
        auto* other = hit->GetComponent<InventorySlot>();
        if (other && hit->Name() != Owner().Name() && other->dragAndDrop) secondSlot = other;
        return;
    }
    overDealer = false;
    if (secondSlot) Drop();
}

void InventorySlot::Drop() {
    InventorySlot& target = *secondSlot;
    if (target.item) {
        // Two stacks of one article swap too; they are never merged.
        std::swap(item, target.item);
    } else {
        target.PutItem(*item);
        DeleteItem();
    }
    secondSlot.Reset();
    if (img) img->Owner().SetWorldPosition(Owner().WorldPosition());
}

void InventorySlot::PutItem(ItemMain& item_) {
    if (!item) {
        item = &GetEngine().CopyComponent(item_);
        if (img) img->picture = item_.sprite;
        return;
    }
    if (item->stack >= item->maxStack) return;
    item->stack += item_.stack;
    if (stackT) stackT->SetText(std::to_string(item->stack));
}

void InventorySlot::OpenThisSlot() {
    if (!item) return;
    if (PlayerData::data.trading)
        item->FillTradeMessage(false);
    else
        item->FillMainMessage();
}

void InventorySlot::DeleteItem() {
    if (!item) return;
    GetEngine().Destroy(item->Owner());
    ShowFree();
}

void InventorySlot::Save() {
    engine::PreferenceStore& prefs = GetEngine().Prefs();
    const std::string& key = Owner().Name();
    if (item)
        prefs.SetString(key, engine::JsonObject::Write(*item));
    else
        prefs.DeleteKey(key);
}

bool InventorySlot::RestoreEntry() {
    engine::Engine& engine = GetEngine();
    return SaveAside::Restore(
        engine.Prefs(), Owner().Name(), [&](const std::string& text, std::vector<std::string>& errors) {
            // The base fields first: they say which kind the saved item is.
            ItemMain plain;
            const engine::ClassInfo* kind = SavedItem::Kind(plain, text, errors);
            if (!kind) return false;
            engine::SceneObject& object = engine.GetScene().CreateObject(plain.types);
            engine::Component& restored = object.AddComponent(*kind);
            if (!engine::JsonObject::Overwrite(*kind, kind->ObjectOf(restored), text, errors)) {
                engine.Destroy(object);
                return false;
            }
            item = dynamic_cast<ItemMain*>(&restored);
            return true;
        });
}

void InventorySlot::Describe(engine::ClassDescription<InventorySlot>& d) {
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
