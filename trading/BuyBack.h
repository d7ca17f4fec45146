#pragma once
// The trader keeps the player's last sales of one visit, newest first, in a row of offers of their
// own: a tap opens the buy window, priced as the sale was (price × stack), and buying one back takes
// it out of the row. A visit is one showing of the trader page; hiding the page forgets the sales, and
// nothing of them is saved. A switch on the page shows either the goods or this row.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Label.h"

class ItemMain;
class TraderSlot;

class BuyBack : public engine::Component {
public:
    static constexpr std::size_t kKept = 5;

    std::vector<engine::Ref<TraderSlot>> slots;  // newest sale first
    engine::Ref<engine::SceneObject> goods;      // the trader's own offers
    engine::Ref<engine::SceneObject> sales;      // the row of kept sales
    engine::Ref<engine::Label> switchText;       // the switch names what it shows next

    // A copy of what was just sold, before it goes; the oldest of six goes for good.
    void Keep(const ItemMain& sold);
    // After a purchase: a kept sale bought back leaves the row; any other item is no concern of it.
    void Bought(const ItemMain& item);
    // The kept sales, newest first (an empty reference once one went with the scene).
    const std::vector<engine::Ref<ItemMain>>& Kept() const { return kept_; }

    // Shows the row of sales instead of the goods, or the goods again.
    void Switch();

    // The page of the visit going on, found by its tag "Trader"; null while the page is hidden.
    static BuyBack* Find(engine::Engine& engine);

    // A visit starts with the goods in sight and ends with the sales forgotten.
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::ClassDescription<BuyBack>& d);

private:
    void ShowGoods(bool shown);
    void FillSlots();

    std::vector<engine::Ref<ItemMain>> kept_;
};
