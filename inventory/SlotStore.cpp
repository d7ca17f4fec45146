/*
 * Changes what places hold by rebinding their references, copying items and adjusting stack
 * counts. A transfer into a free place goes through PutItem, which makes a copy, and Move then
 * destroys the source object. Merge and Split shift units between counts so that their sum stays
 * the same. Saving writes the item as JSON, and restoring goes through SaveAside and SavedItem.
 */
#include "inventory/SlotStore.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonObject.h"
#include "items/ItemMain.h"
#include "items/SavedItem.h"
#include "state/SaveAside.h"

SlotStore::Moved SlotStore::Move(engine::Engine& engine, Place& from, Place& to) {
    if (!from) return Moved::Nothing;
    if (to) {
        // Only the references are exchanged; neither item is copied or destroyed.
        std::swap(from, to);
        return Moved::Swapped;
    }
    // PutItem reads the source, so it has to run before the destruction; `to` is free here, so it
    // takes the copying branch.
    PutItem(engine, to, *from);
    DeleteItem(engine, from);
    return Moved::Moved;
}

SlotStore::Moved SlotStore::Merge(engine::Engine& engine, Place& from, Place& to) {
    // Without `from == to`, a stack with room dropped on itself would be reported as merged.
    if (!from || !to || from == to || from->nameRus != to->nameRus || from->stack < 1) return Moved::Nothing;
    const int room = to->maxStack - to->stack;
    if (room < 1) return Moved::Nothing;
    // With a `maxStack` of 30, 25 in the target and 10 in the source, 5 units move: the target
    // ends at 30 and the source keeps 5.
    const int moving = std::min(room, from->stack);
    to->stack += moving;
    from->stack -= moving;
    if (from->stack == 0) DeleteItem(engine, from);
    return Moved::Merged;
}

int SlotStore::Split(engine::Engine& engine, Place& from, Place& to, int units) {
    if (!from || to || units < 1 || units >= from->stack) return 0;
    // The total is kept because the count is overwritten for the copy: splitting 3 off 10 copies a
    // stack of 3 and leaves 7.
    const int all = from->stack;
    // The copy is taken with the units it is to hold; the stack keeps the rest.
    from->stack = units;
    PutItem(engine, to, *from);
    from->stack = all - units;
    return units;
}

SlotStore::Put SlotStore::PutItem(engine::Engine& engine, Place& place, ItemMain& item) {
    if (!place) {
        place = &engine.CopyComponent(item);
        return Put::Placed;
    }
    if (place->stack >= place->maxStack) return Put::Full;
    place->stack += item.stack;
    return Put::Stacked;
}

void SlotStore::DeleteItem(engine::Engine& engine, const Place& place) {
    if (place) engine.Destroy(place->Owner());
}

void SlotStore::Save(engine::PreferenceStore& prefs, const std::string& key, const Place& place) {
    if (place)
        prefs.SetString(key, engine::JsonObject::Write(*place));
    else
        prefs.DeleteKey(key);
}

bool SlotStore::Restore(engine::Engine& engine, const std::string& key, Place& place) {
    return SaveAside::Restore(engine.Prefs(), key,
                              [&](const std::string& text, std::vector<std::string>& errors) {
                                  // `place` is assigned only on success, so a failed restore does
                                  // not clear the item it already holds.
                                  ItemMain* restored = SavedItem::Restore(engine, text, errors);
                                  if (restored) place = restored;
                                  return restored != nullptr;
                              });
}
