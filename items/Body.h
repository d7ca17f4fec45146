#pragma once
// The body armour: seven stock protections, their effective values after wear, and a durability out of
// 100. Its rules are the body and head armour's common ones (ArmourRules).
#include <string>

#include "items/ItemMain.h"

template <class Armour>
class ArmourRules;

class Body : public ItemMain {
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
    // The repair notice was handled. Not a described field: neither saved nor taken over by a copy.
    bool messageBool = false;
    friend class ArmourRules<Body>;

public:
    engine::Ref<Messager> messagerBody;

    // Picture, window factory, effective values, description.
    void OnStart() override;
    // "Кнопка0", then it is worn; the armour taken off goes to the bag.
    void Use() override;
    // Back to 100 with "Кнопка0"; nothing at 100 or more.
    void Repair();
    // Gone with its object, weight off the hero; the worn armour is kept, silently.
    void Demount();
    // Wear when negative; see ArmourRules.
    void DurabilityControl(int d);
    void ComposeDescription() override;
    void ComposeDescriptionRus();
    void ComposeDescriptionEng();
    void FillMainMessage() override;

    static void Describe(engine::ClassDescription<Body>& d);

private:
    void DefenseControl();
};
