#pragma once
// Food and medicine, used up one unit at a time; every effect value comes from the scene's templates.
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

    static void Describe(engine::ClassDescription<Consumables>& d);
};
