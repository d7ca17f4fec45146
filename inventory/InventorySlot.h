#pragma once
// The view of one place that holds one item or one stack: a cell of the hero's bag, a worn place on the
// status screen, a trader's shelf. It shows its item, lets the player drag it onto another slot and
// opens its window on a tap; what a drop, a put or a save does to the items is SlotStore's. It saves
// under the name of its scene object, which is unique in the scene.
#include "engine/assets/Picture.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class ItemMain;

class InventorySlot : public engine::Component {
public:
    // Stored as its number in scene files.
    enum class typeEnum { Inventory, Trader, Head, Body, Enemy, Artifact, Backpack, WeaponOne, WeaponTwo };

    typeEnum type = typeEnum::Inventory;
    engine::Ref<ItemMain> item;
    engine::PictureRef uiMask;  // shown while the slot is free
    engine::Ref<engine::Label> stackT;
    engine::Ref<engine::Image> edge;  // the slot's frame, tinted with the item's rarity
    bool dragAndDrop = true;
    bool touch = false;                     // held pressed; the scene binds press and release to touchMethod
    engine::Ref<InventorySlot> secondSlot;  // drop target of the drag in progress

    void touchMethod(bool t) { touch = t; }
    // The sell window while trading, the item's own window otherwise; nothing for a free slot.
    void OpenThisSlot();
    // A free slot takes a copy; a stack with room takes the units, without a cap. `item_` is unchanged.
    void PutItem(ItemMain& item_);
    // The item goes with its scene object. The saved entry goes with the next whole save: removed alone,
    // a kill before that save would lose an item just dragged to a slot not yet written.
    void DeleteItem();
    void Save();
    // Restores the saved entry; a missing, damaged or unknown one leaves the slot as it is.
    void Load() { RestoreEntry(); }
    // Load(), false when there is no saved entry.
    bool RestoreEntry();
    // One step of dragging: follows the pointer while held, drops on release.
    void DragAndDrop();
    // The press held is no drag any more (it became a long press): no drop, the picture back in place.
    void CancelDrag();

    void OnStart() override;
    void OnPhysicsStep() override;

    static void Describe(engine::ClassDescription<InventorySlot>& d);

private:
    // Draws the item, or the free slot.
    void Show();
    void ShowFree();
    void Drop();
    // While dragged, the picture gets a canvas of its own just above the bag's, so no slot covers it.
    void RaisePicture(bool raised);

    engine::Ref<engine::Image> img;  // the first child's image, found when the slot starts
    engine::Ref<engine::Canvas> dragCanvas;
    bool overDealer = false;  // the drag in progress is over the dealer: its log line is written already
};
