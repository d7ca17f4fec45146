#pragma once
// Other gear, a grenade for example: looked at and dismantled, never worn.
#include <string>

#include "items/ItemMain.h"

class Stuff : public ItemMain {
public:
    std::string typeStuff;
    int damageGrenade = 0;
    engine::Ref<Messager> messagerStuff;

    // Picture, window factory, description.
    void OnStart() override;
    // Gone with its object with "Кнопка0", one unit's weight off the hero; never refused.
    void Demount();
    void ComposeDescription() override;
    void ComposeDescriptionRus();
    void ComposeDescriptionEng();
    void FillMainMessage() override;

    static void Describe(engine::ClassDescription<Stuff>& d);
};
