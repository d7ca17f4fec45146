#pragma once
// The trader screen: sixteen offers drawn afresh every time it is shown, the hero's and the trader's
// rubles, the carried weight and the hero's name block and avatar. While it is shown the hero is
// trading, so a tap on one of the hero's slots offers the item for sale.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class ItemStorage;
class TraderSlot;

class Trader : public engine::Component {
public:
    engine::Ref<ItemStorage> itemStorage;
    std::vector<engine::Ref<TraderSlot>> randomItemTraderSlot;
    engine::Ref<engine::SceneObject> trading;  // the screen's root, hidden when trading ends
    engine::Ref<engine::Label> traderRublesText;
    engine::Ref<engine::Label> myRublesText;
    engine::Ref<engine::Label> weightText;
    engine::Ref<engine::Label> player_name;
    engine::Ref<engine::Image> heroIcon;

    // The offers go and sixteen fresh copies take their places: medicines, ammunition, stuff, weapons,
    // head armour, a backpack and body armour. An empty category leaves its slots empty.
    void RandomiseAssortment();
    // Trading ends and the screen is hidden.
    void OutTrading();

    void OnStart() override;
    void OnEnable() override;
    // Hidden by any means (a tab, OutTrading), the hero no longer trades.
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::ClassDescription<Trader>& d);

private:
    void ShowWeight();
    // The name block, built when the screen is shown and again when the language changes.
    void ShowName();

    std::string nameLanguage_;
};
