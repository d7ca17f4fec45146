#pragma once
// The backpack: worn in its place, its slot count sets how much of the bag takes new items.
#include "items/ItemMain.h"

class Backpack : public ItemMain {
public:
    engine::Ref<Messager> messagerBackpack;
    int slotsCount = 0;
    int durability = 100;

    // Picture, window factory, description.
    void OnStart() override;
    // "Кнопка0", then it is worn; the backpack taken off goes to the bag.
    void Use() override;
    // Back to 100 with "Кнопка0"; nothing at 100 or more.
    void Repair();
    // Gone with its object, weight off the hero; the worn backpack is kept, silently.
    void Demount();
    // Nothing: a backpack's durability changes only through Repair.
    void DurabilityControl(int d);
    void ComposeDescription() override;
    void FillMainMessage() override;

    static void Describe(engine::ClassDescription<Backpack>& d);

private:
    void ComposeDescriptionRus();
    void ComposeDescriptionEng();
};
