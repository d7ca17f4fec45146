/*
 * Checks for a refusal first, then copies the items, destroys the originals and hands the copy
 * taken off to the bag. It never touches the caller's reference to the place, so after a success
 * the caller must store `nowWorn` there or empty it.
 */
#include "state/EquipmentChange.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "inventory/Inventory.h"
#include "items/ItemMain.h"

namespace {
void Take(engine::Engine& engine, ItemMain& item, EquipmentChange::Destroys destroys) {
    if (destroys == EquipmentChange::Destroys::WholeObject)
        engine.Destroy(item.Owner());
    else
        item.DestroyAlone();
}
}  // namespace

EquipmentChange::Result EquipmentChange::PutOn(Inventory* bag, ItemMain* worn, ItemMain& newItem,
                                               int capacity, Destroys destroys) {
    // Without this test the same object would be copied twice and destroyed twice, leaving one
    // copy worn and another in the bag.
    if (&newItem == worn) return {nullptr, Refused::WornAlready};
    if (worn) {
        // The item taken off must land somewhere: refuse before anything is copied or destroyed.
        if (!bag) return {nullptr, Refused::NoBag};
        if (!bag->RoomForTakenOff(newItem, capacity)) return {nullptr, Refused::NoRoom};
    }
    engine::Engine& engine = newItem.GetEngine();
    // Each copy is made while its source still exists, so both copies come before the matching
    // destroy.
    ItemMain* takenOff = worn ? &engine.CopyComponent(*worn) : nullptr;
    if (worn) Take(engine, *worn, destroys);
    ItemMain& nowWorn = engine.CopyComponent(newItem);
    Take(engine, newItem, destroys);
    // The copy taken off exists only to carry the item into the bag.
    if (takenOff) bag->AddItemAfterUpdate(*takenOff, Inventory::Handing::TaskTakes);
    return {&nowWorn, Refused::No};
}

EquipmentChange::Refused EquipmentChange::TakeOff(Inventory* bag, ItemMain& worn, int capacity,
                                                  Destroys destroys) {
    if (!bag) return Refused::NoBag;
    if (!bag->RoomForNew(capacity)) return Refused::NoRoom;
    engine::Engine& engine = worn.GetEngine();
    ItemMain& takenOff = engine.CopyComponent(worn);
    Take(engine, worn, destroys);
    bag->AddItemAfterUpdate(takenOff, Inventory::Handing::TaskTakes);
    return Refused::No;
}
