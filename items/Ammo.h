#pragma once
// Ammunition: a stack of cartridges; weapons find it by its `nameRus`, which equals their `ammo_type`.
// `price` and `weight` are those of one cartridge.
#include <string>

#include "items/ItemMain.h"

class Ammo : public ItemMain {
public:
    std::string category = "Обычные";
    std::string categoryEng = "Common";
    float penetration = 0;
    float stopping = 0;
    float explosive = 0;

    // Picture, window factory, description.
    void OnStart() override;
    // "Кнопка0"; nothing else.
    void Use() override;
    // The whole stack thrown away with "inv_drop"; one cartridge's weight off the hero.
    void Delete() override;
    // The whole stack dismantled with "Кнопка0"; one cartridge's weight off the hero.
    void Demount();
    void ComposeDescription() override;
    void ComposeDescriptionRus();
    void ComposeDescriptionEng();
    void FillMainMessage() override;

    static void Describe(engine::ClassDescription<Ammo>& d);
};
