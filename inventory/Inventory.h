#pragma once
// The hero's bag: an ordered list of slots with the searches, adding, deleting, ammunition draws and
// weight the rest of the game uses. Only the first `slotsCount` slots of the worn backpack take new
// items; everything else goes over the whole list. What it needs of the hero comes from the installed
// BagCarrier.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameTask.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"

class InventorySlot;
class ItemMain;
class Messager;

class Inventory : public engine::Component {
public:
    static constexpr float kAddItemDelay = 0.03f;

    std::vector<engine::Ref<InventorySlot>> inventory;
    engine::Ref<Messager> messager;
    static int weight;  // the carried weight truncated toward zero

    // Index of the first free slot within the worn backpack's capacity, or -1.
    int FindEmptySlot() const;
    // Index of the first slot holding `itemName` with room in its stack, anywhere in the list, or -1.
    int FindEmptySlotForStack(const std::string& itemName) const;
    // A copy of `item` into a stack with room or a free slot, or the inventory-full notice.
    void AddItem(ItemMain& item);
    // Who keeps the item handed to the add-item task: the caller, or the task, which destroys it with its
    // scene object once the copy has landed or found no room.
    enum class Handing { CallerKeeps, TaskTakes };
    // The add-item task: a copy of `item` into a free slot, 0.03 s from now; it never stacks.
    void AddItemAfterUpdate(ItemMain& item, Handing handing = Handing::CallerKeeps);
    bool DeleteItem(const std::string& n);
    // Index of the slot holding this very item, or -1.
    int SlotOf(const ItemMain& item) const;
    enum class Split { Done, NoRoom, Refused };
    // `units` of the stack `item`, which a slot of the bag holds, into the first free slot that takes new
    // items; the rest stays. NoRoom when no slot is free (or the free ones are kept for items on their
    // way in), Refused when no slot holds `item` or `units` is not between 1 and its stack less one.
    Split SplitStack(ItemMain& item, int units);
    // Up to `a` cartridges of the first stack named `n` into the worn first or second weapon.
    bool DeleteAmmoOne(const std::string& n, int a);
    bool DeleteAmmoTwo(const std::string& n, int a);
    bool FindItem(const std::string& n);
    void CalculateInventoryWeight();
    void SaveInventorySlots();
    // The bag as saved: a slot without a saved entry was empty then, and is emptied.
    void LoadInventorySlots();
    // Forgets every slot's item; destroys nothing and leaves the saved entries.
    void DeleteAllInventory();
    // Both do nothing that shows: the scenes call them, the bag needs no such step.
    void FindSlot();
    void SlotsUpload();

    // Free slots within `capacity` once `leaving` has gone, enough for every item on its way in plus one.
    bool RoomForTakenOff(const ItemMain& leaving, int capacity) const;
    // A free slot, among the bag's first `capacity`, left for a new item once every item on its way in
    // has landed.
    bool RoomForNew(int capacity) const;
    // Items handed to add-item tasks that have not landed yet: a save must not run while there are any.
    bool AddsWaiting() const { return !waiting_.empty(); }
    // Lands every waiting item now (the application quits).
    void FinishWaitingAdds();
    // The add-item task's inventory-full notice, from this window factory, in Russian or English.
    static void ShowNoRoomNotice(const engine::Ref<Messager>& factory, bool russian);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::ClassDescription<Inventory>& d);

private:
    struct Waiting {
        int id;
        engine::Ref<ItemMain> item;
        Handing handing;
    };

    engine::FrameTask AddItemTask(int id);
    void Land(int id);
    template <class Weapon>
    bool DrawAmmo(Weapon* weapon, const std::string& n, int a);
    InventorySlot* FirstNamed(const std::string& n) const;
    // Free slots among the first `end`, counting the one `leaving` holds, beyond those waiting items need.
    int SpareSlots(int end, const ItemMain* leaving) const;

    std::vector<Waiting> waiting_;
    int nextWaitingId_ = 0;
};
