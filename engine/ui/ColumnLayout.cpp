/*
 * Measures an object's label children, stacks the children that take room and sizes the object to
 * fit them. Arrange first settles each child's height and gathers the shown ones, then places them
 * from the total height. HeightOf stands between it and the text measuring, and lays a label out
 * again only when one of the remembered inputs differs.
 */
#include "engine/ui/ColumnLayout.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
const ClassRegistrar<ColumnLayout> registrar("ColumnLayout");
}

float ColumnLayout::LaidOutHeight(const Label& label) {
    return LaidOutHeight(label, label.FontSize());
}

float ColumnLayout::LaidOutHeight(const Label& label, float size) {
    if (!label.Visible() || label.Text().empty()) return 0;
    const auto measure = [size](std::string_view s) {
        return TextMetrics::WidthOf(s, size) * TextMetrics::kDrawnWider;
    };
    const auto lines = TextLayout::Lay(TextMarkup::Parse(label.Text(), label.GetColor()), measure,
                                       label.Owner().LaidOutSize().x, label.Wrap());
    return static_cast<float>(lines.size()) * TextMetrics::LineHeightAt(size) * TextMetrics::kDrawnTaller;
}

// The index counts label children only. When one is added, removed or hidden ahead of others, the
// later labels move to other slots; the comparison of label pointers notices this and they are
// measured anew.
float ColumnLayout::HeightOf(const Label& label, std::size_t index) {
    if (measured_.size() <= index) measured_.resize(index + 1);
    Measured& m = measured_[index];
    const float width = label.Owner().LaidOutSize().x;
    if (m.label != &label || m.text != label.Text() || m.fontSize != label.FontSize() || m.width != width ||
        m.wrap != label.Wrap() || m.visible != label.Visible())
        m = {&label,       label.Text(),    label.FontSize(),    width,
             label.Wrap(), label.Visible(), LaidOutHeight(label)};
    return m.height;
}

void ColumnLayout::Arrange() {
    SceneObject& owner = Owner();
    shown_.clear();
    std::size_t index = 0;
    for (const auto& child : owner.Children()) {
        if (child->IsCut() || !child->ActiveSelf()) continue;
        // Set before the height test below, so a label without text gets height 0 and drops out of
        // the column.
        if (const auto* label = child->GetComponent<Label>()) child->size.y = HeightOf(*label, index++);
        if (child->size.y > 0) shown_.push_back(child.get());
    }
    // One row each, but the last row holds the last `lastRow` children, as tall as the tallest of them.
    const std::size_t shared = std::min(shown_.size(), static_cast<std::size_t>(std::max(lastRow, 1)));
    // A `lastRow` below 1 counts as 1, and when fewer children are shown they all share the row.
    // Five shown with `lastRow` 2 leave three alone.
    const std::size_t alone = shown_.size() - shared;
    float lastTall = 0;
    for (std::size_t i = alone; i < shown_.size(); ++i)
        lastTall = std::max(lastTall, shown_[i]->size.y);
    // Spacing is added after each lone row only, so none follows the last row.
    float height = paddingTop + paddingBottom + lastTall;
    for (std::size_t i = 0; i < alone; ++i)
        height += shown_[i]->size.y + spacing;
    owner.size.y = height;
    // Positions are centres measured from the object's middle, with y growing downward. Heights 40
    // and 20, paddings of 10 and spacing 5 make 85, so y starts at -32.5 and the children land at
    // -12.5 and 22.5.
    float y = -height / 2 + paddingTop;
    for (std::size_t i = 0; i < alone; ++i) {
        shown_[i]->localPosition.y = y + shown_[i]->size.y / 2;
        y += shown_[i]->size.y + spacing;
    }
    for (std::size_t i = alone; i < shown_.size(); ++i)
        shown_[i]->localPosition.y = y + lastTall / 2;
}

void ColumnLayout::Describe(ClassDescription<ColumnLayout>& d) {
    d.Field("paddingTop", &ColumnLayout::paddingTop);
    d.Field("paddingBottom", &ColumnLayout::paddingBottom);
    d.Field("spacing", &ColumnLayout::spacing);
    d.Field("lastRow", &ColumnLayout::lastRow);
}

}  // namespace engine
