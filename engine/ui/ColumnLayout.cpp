#include "engine/ui/ColumnLayout.h"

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
    if (!label.Visible() || label.Text().empty()) return 0;
    const float size = label.FontSize();
    const auto measure = [size](std::string_view s) { return TextMetrics::WidthOf(s, size); };
    const auto lines = TextLayout::Lay(TextMarkup::Parse(label.Text(), label.GetColor()), measure,
                                       label.Owner().LaidOutSize().x, label.Wrap());
    return static_cast<float>(lines.size()) * TextMetrics::LineHeightAt(size);
}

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
    float height = paddingTop;
    bool first = true;
    std::size_t index = 0;
    for (const auto& child : owner.Children()) {
        if (child->IsCut() || !child->ActiveSelf()) continue;
        if (const auto* label = child->GetComponent<Label>()) child->size.y = HeightOf(*label, index++);
        if (child->size.y <= 0) continue;
        if (!first) height += spacing;
        first = false;
        height += child->size.y;
    }
    height += paddingBottom;
    owner.size.y = height;
    float y = -height / 2 + paddingTop;
    first = true;
    for (const auto& child : owner.Children()) {
        if (child->IsCut() || !child->ActiveSelf() || child->size.y <= 0) continue;
        if (!first) y += spacing;
        first = false;
        child->localPosition.y = y + child->size.y / 2;
        y += child->size.y;
    }
}

void ColumnLayout::Describe(ClassDescription<ColumnLayout>& d) {
    d.Field("paddingTop", &ColumnLayout::paddingTop);
    d.Field("paddingBottom", &ColumnLayout::paddingBottom);
    d.Field("spacing", &ColumnLayout::spacing);
}

}  // namespace engine
