#pragma once
// Ammunition: a stack of cartridges; weapons find it by its `nameRus`, which equals their `ammo_type`.
#include <string>

#include "items/ItemMain.h"

class Ammo : public ItemMain {
public:
    std::string category = "Обычные";
    std::string categoryEng = "Common";
    float penetration = 0;
    float stopping = 0;
    float explosive = 0;

    static void Describe(engine::ClassDescription<Ammo>& d);
};
