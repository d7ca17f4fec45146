#pragma once
// The first weapon: a damage range, a magazine filled from ammunition of its `ammo_type`, shot and reload
// sounds, and a durability that only the description and the status screen read.
#include <string>

#include "items/ItemMain.h"

class WeaponOne : public ItemMain {
public:
    std::string category = "Легкое";
    std::string categoryEng = "Light";
    std::string shootMode = "Автомат1";
    std::string reloadMode = "перезарядка";
    int durability = 100;
    int minDamage = 0;
    int maxDamage = 0;
    std::string ammo_type = "9х18 мм";  // the second letter is Cyrillic, as in the cartridges' names
    int ammo_max = 0;
    int ammo_num = 0;

    // Picture, window factory, description.
    void OnStart() override;
    // "Кнопка0", then it is worn; the weapon taken off goes to the bag.
    void Use() override;
    // Back to 100 with "Кнопка0", always.
    void Repair();
    // Gone with its object, weight off the hero; the weapon in hand is refused with a notice.
    void Demount();
    // Thrown away with "inv_drop", weight off the hero; the weapon in hand is refused as for Demount.
    void Delete() override;
    // Asks for this weapon's free magazine space from the bag; the cartridges go to the weapon worn in
    // this place. The reload sound plays in every case.
    void ReloadWeapon();
    // Changes the durability, never below 0; nothing once it is 0 or less.
    void DurabilityControl(int d);
    void ComposeDescription() override;
    void ComposeDescriptionRus();
    void ComposeDescriptionEng();
    void FillMainMessage() override;

    static void Describe(engine::ClassDescription<WeaponOne>& d);
};
