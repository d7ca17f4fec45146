#pragma once
// The price of what a bag slot or a trader's offer holds (price × stack, as a trade prices it), on a
// label of the slot's own: an offer's always, a bag slot's only while trading, as what the trader pays
// for it. Written short enough for a slot: 950₽, 9500₽, 12к₽, 2,5М₽ (12k₽, 2.5M₽ in English).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class InventorySlot;
class TraderSlot;

class PriceTag : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    bool onlyWhileTrading = false;

    // Finds the slot on its own object.
    void OnStart() override;
    void OnFrame() override;

    static std::string Short(int rubles, bool russian);

    static void Describe(engine::ClassDescription<PriceTag>& d);

private:
    engine::Ref<TraderSlot> offer_;
    engine::Ref<InventorySlot> slot_;
};
