#pragma once
// The equipment page: the five worn items in their slot views, the avatar and name block, weight,
// rubles, the protection of the worn armour summed, and a durability bar per worn item. It only reads
// the record and the worn items, every frame, so a change made anywhere shows at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class InventorySlot;
class Messager;

class HeroMainInfo : public engine::Component {
public:
    engine::Ref<Messager> messager;
    engine::Ref<InventorySlot> head;
    engine::Ref<InventorySlot> body;
    engine::Ref<InventorySlot> backpack;
    engine::Ref<InventorySlot> weaponOne;
    engine::Ref<InventorySlot> weaponTwo;
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Label> player_name;
    engine::Ref<engine::Label> weightText;
    engine::Ref<engine::Label> rublesText;
    engine::Ref<engine::Label> def_rads;
    engine::Ref<engine::Label> def_flames;
    engine::Ref<engine::Label> def_electro;
    engine::Ref<engine::Label> def_chemestry;
    engine::Ref<engine::Label> def_psy;
    engine::Ref<engine::Label> def_mutant;
    engine::Ref<engine::Label> def_armor;
    engine::Ref<engine::Bar> headSlider;
    engine::Ref<engine::Bar> bodySlider;
    engine::Ref<engine::Bar> backpackSlider;
    engine::Ref<engine::Bar> weaponOneSlider;
    engine::Ref<engine::Bar> weaponTwoSlider;

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::ClassDescription<HeroMainInfo>& d);

private:
    // The name block, built when the page is shown and again when the language changes.
    void ShowName();
    void ShowProtection();
    void GlideDurability();

    std::string nameLanguage_;
};
