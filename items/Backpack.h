#pragma once
// The backpack: worn in its place, its slot count sets how much of the bag takes new items.
#include "items/ItemMain.h"

class Backpack : public ItemMain {
public:
    engine::Ref<Messager> messagerBackpack;
    int slotsCount = 0;
    int durability = 100;

    static void Describe(engine::ClassDescription<Backpack>& d);
};
