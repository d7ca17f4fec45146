#pragma once
// One offer of the trader: a copy of a template item that the slot owns (or, in the row of this
// visit's sales, one that BuyBack keeps), shown in the slot's first child, and a tap on it opens the
// buy window.
#include "engine/assets/Picture.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Image.h"

class Inventory;
class ItemMain;

class TraderSlot : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    engine::Ref<ItemMain> item;       // empty while nothing is on offer
    engine::PictureRef uiMask;        // shown while the slot is empty
    engine::Ref<engine::Image> edge;  // the slot's frame, tinted with the offer's rarity

    // Finds the picture element; a template the scene put here is replaced by a copy of it.
    void OnCreate() override;
    // The offer's picture and rarity, or the mask.
    void OnPhysicsStep() override;

    // Opens the buy window for the offer; nothing for an empty slot.
    void BuyThisItem();

    static void Describe(engine::ClassDescription<TraderSlot>& d);

private:
    engine::Ref<engine::Image> img;
};
