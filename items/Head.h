#pragma once
// The head armour: seven stock protections, their effective values after wear, and a durability out of 100.
#include <string>

#include "items/ItemMain.h"

class Head : public ItemMain {
public:
    std::string category = "Легкая";
    std::string categoryEng = "Light";
    int radArmor = 0;
    int flameArmor = 0;
    int electroArmor = 0;
    int chemistryArmor = 0;
    int psiArmor = 0;
    int mutArmor = 0;
    int armor = 0;
    int radArmorTrue = 0;
    int flameArmorTrue = 0;
    int electroArmorTrue = 0;
    int chemistryArmorTrue = 0;
    int psiArmorTrue = 0;
    int mutArmorTrue = 0;
    int armorTrue = 0;
    int durability = 100;

private:
    bool messageBool = false;  // the repair notice was handled; not saved

public:
    engine::Ref<Messager> messagerHead;

    static void Describe(engine::ClassDescription<Head>& d);
};
