#include "state/EquipmentChange.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "items/ItemMain.h"
#include "state/PlayerData.h"

namespace {
void Take(engine::Engine& engine, ItemMain& item, EquipmentChange::Destroys destroys) {
    if (destroys == EquipmentChange::Destroys::WholeObject)
        engine.Destroy(item.Owner());
    else
        item.DestroyAlone();
}
}  // namespace

ItemMain* EquipmentChange::PutOn(ItemMain* worn, ItemMain& newItem, int capacity, Destroys destroys) {
    if (&newItem == worn) return nullptr;
    const engine::Ref<Inventory>& inventory = PlayerData::data.inventory;
    if (worn) {
        // The item taken off must land somewhere: refuse before anything is copied or destroyed.
        if (!inventory) {
            engine::Log::Write("ChangeEquipment: no inventory to take " + worn->nameRus + " off into");
            return nullptr;
        }
        if (!inventory->RoomForTakenOff(newItem, capacity)) {
            Inventory::ShowNoRoomNotice();
            return nullptr;
        }
    }
    engine::Engine& engine = newItem.GetEngine();
    ItemMain* takenOff = worn ? &engine.CopyComponent(*worn) : nullptr;
    if (worn) Take(engine, *worn, destroys);
    ItemMain& nowWorn = engine.CopyComponent(newItem);
    Take(engine, newItem, destroys);
    // The copy taken off exists only to carry the item into the bag.
    if (takenOff) inventory->AddItemAfterUpdate(*takenOff, Inventory::Handing::TaskTakes);
    return &nowWorn;
}
