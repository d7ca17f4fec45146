/*
 * Keeps the bag's slots, chooses where items go and refreshes the carried weight after its own
 * additions, splits, deletions and draws. AddItem acts at once and may stack; AddItemAfterUpdate
 * queues an entry that Land later copies into a free slot. Entries are known by id, so the timed
 * task and FinishWaitingAdds may both ask for the same one and only the first lands it. Splitting,
 * and the two RoomFor checks, leave slots for queued items. Capacity, worn items and weapons are
 * asked of the installed BagCarrier at each use.
 */
#include "inventory/Inventory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "inventory/BagCarrier.h"
#include "inventory/InventorySlot.h"
#include "inventory/SlotStore.h"
#include "items/ItemMain.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Inventory> registrar("Inventory");

// An unset slot reference and a slot without an item both count as holding nothing.
bool Holds(const engine::Ref<InventorySlot>& slot) {
    return slot && slot->item;
}

// The worn backpack's slot count, never past the end of the list.
int Capacity(std::size_t slots) {
    // A carrier that reports 20 over a list of 12 slots gives 12, and a negative count gives 0, so
    // every index below the result exists.
    return std::clamp(BagCarrier::Installed().Capacity(), 0, static_cast<int>(slots));
}
}  // namespace

// Shared by all bags: it holds the result of whichever bag last ran CalculateInventoryWeight.
int Inventory::weight = 0;

// Takes no account of waiting items; code that must leave slots for them asks RoomForNew first, as
// SplitStack does.
int Inventory::FindEmptySlot() const {
    const int capacity = Capacity(inventory.size());
    for (int i = 0; i < capacity; ++i)
        if (inventory[i] && !inventory[i]->item) return i;
    return -1;
}

int Inventory::FindEmptySlotForStack(const std::string& itemName) const {
    for (std::size_t i = 0; i < inventory.size(); ++i) {
        if (!Holds(inventory[i])) continue;
        const ItemMain& held = *inventory[i]->item;
        // Room for one unit is enough: with a limit of 10, a stack of 9 is chosen however many
        // units are coming.
        if (held.nameRus == itemName && held.stack < held.maxStack) return static_cast<int>(i);
    }
    return -1;
}

void Inventory::AddItem(ItemMain& item) {
    const int free = FindEmptySlot();
    // A non-stacking item needs a free slot even when a stack of its name has room.
    const int stack = item.maxStack == 1 ? -1 : FindEmptySlotForStack(item.nameRus);
    // A stack with room wins over a free slot, and may lie beyond the capacity that limits free
    // slots.
    const int target = stack != -1 ? stack : free;
    if (target == -1) {
        if (messager)
            messager->SendStandartMessage("Инвентарь полон", "В моем рюкзаке не хватает места.");
        else
            engine::Log::Write(DisplayText() + ": the bag is full and there is no window factory to say so");
        return;
    }
    inventory[target]->PutItem(item);
    CalculateInventoryWeight();
}

void Inventory::AddItemAfterUpdate(ItemMain& item, Handing handing) {
    // The entry's place in the queue would not do as its name, since each landing erases an entry
    // and shifts those behind it.
    const int id = nextWaitingId_++;
    waiting_.push_back({id, engine::Ref<ItemMain>(item), handing});
    // A hidden bag runs no tasks: the item lands at once rather than never.
    if (Running())
        StartTask(AddItemTask(id));
    else
        Land(id);
}

engine::FrameTask Inventory::AddItemTask(int id) {
    co_await engine::WaitSeconds(kAddItemDelay);
    Land(id);
}

void Inventory::Land(int id) {
    const auto it =
        std::find_if(waiting_.begin(), waiting_.end(), [id](const Waiting& w) { return w.id == id; });
    if (it == waiting_.end()) return;  // landed already, on the way out of the game
    // Copied because erasing invalidates `it`, and erased before the outcome is known so that
    // every path shortens the queue. FinishWaitingAdds loops until the queue is empty and would
    // not end if a failed landing stayed in it.
    const Waiting waiting = *it;
    waiting_.erase(it);
    if (!waiting.item) {
        engine::Log::Write(DisplayText() +
                           ": an item on its way into the bag was destroyed before it landed");
        return;
    }
    const int free = FindEmptySlot();
    if (free == -1) {
        BagCarrier::Installed().ShowNoRoomNotice();
    } else {
        inventory[free]->item = &GetEngine().CopyComponent(*waiting.item);
        CalculateInventoryWeight();
    }
    // What was handed over only carried the item here; its copy has landed or there was no room.
    if (waiting.handing == Handing::TaskTakes) GetEngine().Destroy(waiting.item->Owner());
}

// Lands in the order the items were handed over. A task that wakes afterwards finds its id gone
// and does nothing.
void Inventory::FinishWaitingAdds() {
    while (!waiting_.empty())
        Land(waiting_.front().id);
}

// With three empty slots, a fourth holding `leaving` and two items waiting, the result is 4 - 2 =
// 2. It goes below zero when more items wait than there are slots for. A null `leaving` adds
// nothing, as empty slots are counted already.
int Inventory::SpareSlots(int end, const ItemMain* leaving) const {
    end = std::clamp(end, 0, static_cast<int>(inventory.size()));
    int free = 0;
    for (int i = 0; i < end; ++i)
        if (inventory[i] && (!inventory[i]->item || inventory[i]->item.Get() == leaving)) ++free;
    return free - static_cast<int>(waiting_.size());
}

bool Inventory::RoomForTakenOff(const ItemMain& leaving, int capacity) const {
    return SpareSlots(capacity, &leaving) > 0;
}

// Three free slots with three items waiting give 0 spare, which is no room: each of those slots is
// spoken for.
bool Inventory::RoomForNew(int capacity) const {
    return SpareSlots(capacity, nullptr) > 0;
}

void Inventory::ShowNoRoomNotice(const engine::Ref<Messager>& factory, bool russian) {
    if (!factory) {
        engine::Log::Write("Inventory: the bag is full and there is no window factory to say so");
        return;
    }
    if (russian)
        factory->SendStandartMessage(
            "Инвентарь полон",
            "В моем рюкзаке не хватает  свободного места для новых предметов. Необходимо избавиться от "
            "лишних предметов и двигаться дальше!");
    else
        factory->SendStandartMessage("Inventory full!",
                                     "There is not enough space in my backpack for new items. You need "
                                     "to get rid of unnecessary items and move on!");
}

// A slot returned here holds an item, so callers use it without another test.
InventorySlot* Inventory::FirstNamed(const std::string& n) const {
    for (const auto& slot : inventory)
        if (Holds(slot) && slot->item->nameRus == n) return slot.Get();
    return nullptr;
}

bool Inventory::DeleteItem(const std::string& n) {
    InventorySlot* slot = FirstNamed(n);
    if (!slot) return false;
    // Logged first, while the item's name can still be read.
    engine::Log::Write("Удал. " + slot->item->nameRus);
    slot->item->DestroyAlone();
    CalculateInventoryWeight();
    return true;
}

// Compares addresses, not names, so two stacks of the same item are told apart.
int Inventory::SlotOf(const ItemMain& item) const {
    for (std::size_t i = 0; i < inventory.size(); ++i)
        if (Holds(inventory[i]) && inventory[i]->item.Get() == &item) return static_cast<int>(i);
    return -1;
}

Inventory::Split Inventory::SplitStack(ItemMain& item, int units) {
    const int holder = SlotOf(item);
    // A stack of 10 can give up 1 to 9 units; giving all 10 would leave nothing behind.
    if (holder == -1 || units < 1 || units >= item.stack) return Split::Refused;
    if (!RoomForNew(Capacity(inventory.size()))) return Split::NoRoom;
    // Cannot be -1: RoomForNew has just found a free slot within the same capacity.
    const int free = FindEmptySlot();
    SlotStore::Split(GetEngine(), inventory[holder]->item, inventory[free]->item, units);
    CalculateInventoryWeight();
    return Split::Done;
}

// Draws from one stack only, even if others of the same name could make up the rest. True means
// that a stack and a weapon were found, not that `a` cartridges were moved.
template <class Weapon>
bool Inventory::DrawAmmo(Weapon* weapon, const std::string& n, int a) {
    InventorySlot* slot = FirstNamed(n);
    if (!slot) return false;
    if (!weapon) {
        engine::Log::Write(DisplayText() + ": no weapon worn to load " + n + " into");
        return false;
    }
    ItemMain& ammo = *slot->item;
    if (a < 0) {
        // A magazine holding more than it takes asks for less than nothing; the stack must not grow.
        engine::Log::Write(DisplayText() + ": " + std::to_string(a) + " cartridges of " + n +
                           " asked for, none are drawn");
        a = 0;
    }
    engine::Log::Write("- " + std::to_string(a) + " патрон " + ammo.nameRus);
    // Asking 30 of a stack of 20 loads 20 and destroys the stack; asking 10 loads 10 and leaves
    // 10. An exact match also destroys it, so no stack of zero stays in the slot.
    if (ammo.stack <= a) {
        weapon->ammo_num += ammo.stack;
        ammo.DestroyAlone();
    } else {
        ammo.stack -= a;
        weapon->ammo_num += a;
    }
    CalculateInventoryWeight();
    return true;
}

bool Inventory::DeleteAmmoOne(const std::string& n, int a) {
    return DrawAmmo(BagCarrier::Installed().FirstWeapon(), n, a);
}

bool Inventory::DeleteAmmoTwo(const std::string& n, int a) {
    return DrawAmmo(BagCarrier::Installed().SecondWeapon(), n, a);
}

// More than a search: a hit also recalculates the weight, while a miss leaves it alone.
bool Inventory::FindItem(const std::string& n) {
    if (!FirstNamed(n)) return false;
    CalculateInventoryWeight();
    return true;
}

// A bag item weighs its unit weight times its stack, so 5 units of 0.5 add 2.5; a worn item adds
// its weight once, whatever its stack.
void Inventory::CalculateInventoryWeight() {
    double sum = 0;
    for (const auto& slot : inventory)
        if (Holds(slot)) sum += static_cast<double>(slot->item->weight) * slot->item->stack;
    BagCarrier& carrier = BagCarrier::Installed();
    carrier.ForEachWorn([&sum](const ItemMain& worn) { sum += worn.weight; });
    const auto total = static_cast<float>(sum);
    // Damaged saves can hold any weight; the whole number stays defined.
    weight = std::isfinite(total) ? static_cast<int>(std::clamp(total, -2e9f, 2e9f)) : 0;
    // The carrier gets the total with its fraction and without the clamp: 12.7 goes out as 12.7
    // while `weight` holds 12.
    carrier.SetCarriedWeight(total);
}

// Writes what the slots hold. An item still waiting is in no slot yet, which is why a save has to
// wait for AddsWaiting to turn false.
void Inventory::SaveInventorySlots() {
    for (const auto& slot : inventory) {
        if (!slot) continue;
        slot->Save();
        CalculateInventoryWeight();
    }
}

void Inventory::LoadInventorySlots() {
    for (const auto& slot : inventory) {
        // Every save writes or removes every slot's key, so a slot without one was empty when saved;
        // keeping the item the scene gives a new game would hand the player a fresh copy each start.
        if (slot && !slot->RestoreEntry()) slot->item.Reset();
    }
}

// Like LoadInventorySlots, leaves `weight` as it was until the next CalculateInventoryWeight.
void Inventory::DeleteAllInventory() {
    for (const auto& slot : inventory)
        if (slot) slot->item.Reset();
}

void Inventory::FindSlot() {
    FindEmptySlot();
}

void Inventory::SlotsUpload() {}

void Inventory::OnEnable() {
    CalculateInventoryWeight();
}

void Inventory::OnDisable() {
    // Hiding the bag stops its tasks; what they carry must not be lost with them.
    FinishWaitingAdds();
}

void Inventory::Describe(engine::ClassDescription<Inventory>& d) {
    d.Field("inventory", &Inventory::inventory);
    d.Field("messager", &Inventory::messager);
    d.Operation("FindSlot", &Inventory::FindSlot);
    d.Operation("SlotsUpload", &Inventory::SlotsUpload);
    d.Operation("DeleteAllInventory", &Inventory::DeleteAllInventory);
    d.Operation("CalculateInventoryWeight", &Inventory::CalculateInventoryWeight);
    d.Operation("SaveInventorySlots", &Inventory::SaveInventorySlots);
    d.Operation("LoadInventorySlots", &Inventory::LoadInventorySlots);
}
