#pragma once
// Other gear, a grenade for example: looked at and dismantled, never worn.
#include <string>

#include "items/ItemMain.h"

class Stuff : public ItemMain {
public:
    std::string typeStuff;
    int damageGrenade = 0;
    engine::Ref<Messager> messagerStuff;

    static void Describe(engine::ClassDescription<Stuff>& d);
};
