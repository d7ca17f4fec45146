#pragma once
// Debug actions for the hidden debug panel: wear the worn armour, shoot the weapon in hand.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class TestGame : public engine::Component {
public:
    // Five points of wear on the worn body armour, then on the head armour.
    void TestDurability();
    // Nothing: the game saves itself every second.
    void SaveInventory();
    // One shot from the weapon in hand, or a reload when its magazine is empty.
    void ShootWeapon1();

    static void Describe(engine::ClassDescription<TestGame>& d);
};
