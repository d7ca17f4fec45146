#include "engine/ui/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/ui/Bar.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenMapping.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

constexpr Color kSliderHandle{0.92f, 0.9f, 0.84f, 1};

DrawItem Fill(const Rect& rect, Color color) {
    DrawItem item;
    item.rect = rect;
    item.color = color;
    return item;
}

void AddBar(const Bar& bar, const Rect& r, float scale, std::vector<DrawItem>& out) {
    const auto* slider = dynamic_cast<const Slider*>(&bar);
    // A slider's track may be thinner than the band that takes the thumb.
    const float thin = slider && slider->trackHeight > 0 ? slider->trackHeight * scale : r.height;
    const Rect track{r.left, r.top + (r.height - std::min(thin, r.height)) / 2, r.width,
                     std::min(thin, r.height)};
    float fraction = std::clamp(bar.Fraction(), 0.0f, 1.0f);
    // The last screen unit of a glide is not drawn: the bar shows where it is going.
    if (const auto target = bar.GlideTargetFraction();
        target && std::abs(*target - fraction) * track.width < 1)
        fraction = *target;
    out.push_back(Fill(track, bar.backColor));
    const float filled = track.width * fraction;
    if (filled > 0) out.push_back(Fill({track.left, track.top, filled, track.height}, bar.fillColor));
    // A slider shows a handle where the player grabs it, kept inside the track at either end.
    if (slider) {
        const float h = std::min(track.height * 2.5f, r.height);
        const float w = std::min(h * 0.6f, r.width);
        const float x = r.left + (r.width - w) * fraction;
        out.push_back(Fill({x, r.top + (r.height - h) / 2, w, h}, kSliderHandle));
    }
}

// The label's plate: one line tall and the text's width plus half a line, inside the label's rectangle
// where its alignment puts the text.
Rect Plate(const Label& label, const Rect& r, float scale) {
    const float size = label.FontSize() * scale;
    const float height = std::min(r.height, TextMetrics::LineHeightAt(size));
    const float width =
        std::min(r.width, TextMetrics::WidthOf(TextMarkup::Plain(label.Text()), size) + size / 2);
    const int a = static_cast<int>(label.GetAlignment());
    const int line = a / 3;  // the alignments run left to right, then top to bottom
    const float column = static_cast<float>(a % 3) / 2;  // 0 left, 0.5 centre, 1 right
    const float row = static_cast<float>(line) / 2;
    return {r.left + (r.width - width) * column, r.top + (r.height - height) * row, width, height};
}

}  // namespace

std::vector<DrawItem> DisplayList::Build(const Engine& engine) {
    std::vector<DrawItem> out;
    const Canvas* lastCanvas = nullptr;
    std::optional<ScreenMapping> mapping;
    for (const auto& entry : DrawOrder::Collect(engine)) {
        if (!mapping || entry.canvas != lastCanvas) {
            mapping.emplace(engine, entry.canvas);
            lastCanvas = entry.canvas;
        }
        const SceneObject& object = *entry.object;
        const Rect rect = mapping->ToScreen(Rect::OfObject(object));
        if (rect.Empty()) continue;
        for (const auto& component : object.Components()) {
            if (!component->Running()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                if (!image->visible) continue;
                DrawItem& item = out.emplace_back(Fill(rect, image->color));
                // Without a picture an image is a plain panel of its colour (window backgrounds, buttons).
                if (!image->picture) continue;
                item.kind = DrawItem::Kind::Picture;
                item.picture = image->picture;
                item.preserveAspect = image->preserveAspect;
                if (image->border > 0 && image->borderPixels > 0) {
                    item.border = image->border * mapping->Scale();
                    item.borderPixels = image->borderPixels;
                }
            } else if (const auto* bar = dynamic_cast<const Bar*>(component.get())) {
                AddBar(*bar, rect, mapping->Scale(), out);
            } else if (const auto* label = dynamic_cast<const Label*>(component.get())) {
                if (!label->Visible() || label->Text().empty()) continue;
                if (label->Backing().a > 0)
                    out.push_back(Fill(Plate(*label, rect, mapping->Scale()), label->Backing()));
                DrawItem& item = out.emplace_back(Fill(rect, label->GetColor()));
                item.kind = DrawItem::Kind::Text;
                item.text = label->Text();
                item.fontSize = label->FontSize() * mapping->Scale();
                item.alignment = label->GetAlignment();
                item.wrap = label->Wrap();
            }
        }
    }
    return out;
}

}  // namespace engine
