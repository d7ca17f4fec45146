#pragma once
// The second weapon: a damage range, a magazine filled from ammunition of its `ammo_type`, shot and reload
// sounds, and a durability.
#include <string>

#include "items/ItemMain.h"

class WeaponTwo : public ItemMain {
public:
    std::string category = "Легкое";
    std::string categoryEng = "Light";
    std::string shootMode = "Пистолет1";
    std::string reloadMode = "перезарядка";
    int durability = 100;
    int minDamage = 0;
    int maxDamage = 0;
    std::string ammo_type = "9х18 мм";  // the second letter is Cyrillic, as in the cartridges' names
    int ammo_max = 0;
    int ammo_num = 0;

    static void Describe(engine::ClassDescription<WeaponTwo>& d);
};
