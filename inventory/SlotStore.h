#pragma once
// The rules of a place that holds one item or one stack (a cell of the bag, a worn place on the status
// screen, a trader's shelf), apart from how the place is drawn: what a drop onto another place does,
// what putting an item in does, and how the place is saved and restored under its key. A place is the
// item reference its slot holds; the slot view draws it and handles the pointer.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class PreferenceStore;
}  // namespace engine
class ItemMain;

class SlotStore {
public:
    using Place = engine::Ref<ItemMain>;

    enum class Moved { Nothing, Moved, Swapped, Merged };
    enum class Put { Placed, Stacked, Full };

    // Dragging `from` onto `to`: a held target swaps with it (two stacks of one article swap too; only
    // Merge joins them), a free one takes it and `from`'s item goes with its scene object.
    static Moved Move(engine::Engine& engine, Place& from, Place& to);
    // Dragging a stack onto a stack of the same article (one name) with room: as many units as fit
    // under the target's `maxStack` go over, the rest stays in `from` (a source left with none goes
    // with its scene object). Anything else is left to `Move`; no unit is made or lost.
    static Moved Merge(engine::Engine& engine, Place& from, Place& to);
    // Part of a stack into a free place: `to` takes a copy of the stack holding `units`, the rest stays
    // in `from`. Refused (0) unless `to` is free and `from` holds more than `units`, at least 1; else
    // `units`. No unit is made or lost.
    static int Split(engine::Engine& engine, Place& from, Place& to, int units);
    // A free place takes a copy of `item`; a stack with room takes its units, without a cap; a full
    // stack takes nothing. `item` is unchanged.
    static Put PutItem(engine::Engine& engine, Place& place, ItemMain& item);
    // The item goes with its scene object at the end of the frame.
    static void DeleteItem(engine::Engine& engine, const Place& place);

    // Writes the item under `key`, or removes the key of a free place.
    static void Save(engine::PreferenceStore& prefs, const std::string& key, const Place& place);
    // The item saved under `key`, made anew; a missing, damaged or unknown entry leaves the place as
    // it is (a damaged one is set aside). False when there is no entry.
    static bool Restore(engine::Engine& engine, const std::string& key, Place& place);
};
