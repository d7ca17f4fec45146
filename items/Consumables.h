#pragma once
// Food and medicine, used up one unit at a time. Only `health` (with `heal` on a positive one) acts on
// the hero; the other effects are shown in the description.
#include <string>

#include "items/ItemMain.h"

class Consumables : public ItemMain {
public:
    std::string audioName;
    std::string typeCons;
    int health = 0;
    int heal = 0;
    int energy = 0;
    int hungry = 0;
    int thirst = 0;
    int radiation = 0;
    int experience = 0;
    engine::Ref<Messager> messagerConsumables;

    // Picture, window factory, description.
    void OnStart() override;
    // One unit: its sound, one off the stack and its weight off the hero, the health change. The use that
    // empties the stack destroys the item alone, after the frame; its object stays.
    void Use() override;
    // The whole stack thrown away with "inv_drop"; one unit's weight off the hero.
    void Delete() override;
    void ComposeDescription() override;
    void FillMainMessage() override;

    static void Describe(engine::ClassDescription<Consumables>& d);

private:
    void ComposeDescriptionRus();
    void ComposeDescriptionEng();
};
