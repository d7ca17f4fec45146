#include "expeditions/ReportWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextMetrics.h"
#include "expeditions/ExpeditionText.h"
#include "expeditions/Place.h"
#include "state/PlayerData.h"

namespace {
const engine::ClassRegistrar<ReportWindow> registrar("ReportWindow");

constexpr float kColumn = 212;
constexpr float kRow = 60;
// Room left between the window and the top bar or the screen's bottom edge.
constexpr float kMargin = 8;
// The least room left between the window's parts on a screen too short for the whole report.
constexpr float kTightest = 2;
// The report's text on such a screen: body text still 15 dp tall, a unit being at least 0.75 dp.
constexpr float kSmallestText = 20;

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void ReportWindow::Show(const Place& place, const ExpeditionReport& report) {
    const PlayerData::Data& hero = PlayerData::data;
    SetText(nameText, ExpeditionText::ReportTitle(place, report, hero.language));
    SetText(descText, ExpeditionText::ReportBody(report, hero.level, hero.language));
    // One cell per article, with how many of it came.
    articles_.clear();
    for (const auto& found : report.found) {
        const auto same = std::find_if(articles_.begin(), articles_.end(),
                                       [&](const Article& a) { return a.found.nameRus == found.nameRus; });
        if (same != articles_.end())
            ++same->count;
        else
            articles_.push_back({found, 1});
    }
    if (!items) return;
    FillCells(articles_.size());
    OnFrame();
}

void ReportWindow::FillCells(std::size_t shown) {
    const std::size_t cells = items->Children().size();
    shown = std::min({shown, cells, articles_.size()});
    shown_ = shown;
    upright_ = -1;
    items->SetActive(shown > 0);
    // Where not every article has a cell, the last one shown counts those left out.
    const bool counted = shown < articles_.size() && shown > 0;
    const bool rus = PlayerData::data.IsRussian();
    for (std::size_t i = 0; i < cells; ++i) {
        engine::SceneObject* child = items->Children()[i].get();
        child->SetActive(i < shown);
        if (i >= shown) continue;
        const bool rest = counted && i + 1 == shown;
        const auto& [found, count] = articles_[i];
        if (auto* icon = child->FindChild("Icon")) {
            icon->SetActive(!rest);
            if (auto* image = icon->GetComponent<engine::Image>(); image && !rest)
                image->picture = engine::AssetLoader::Of(GetEngine()).LoadPicture(found.picture);
        }
        int left = 0;  // the pieces of this article and the ones after it
        for (std::size_t j = i; j < articles_.size(); ++j)
            left += articles_[j].count;
        const std::string more = std::to_string(left);
        if (auto* name = child->FindChild("Name"))
            if (auto* label = name->GetComponent<engine::Label>())
                label->SetText(rest ? (rus ? "и ещё " : "and ") + more + (rus ? "" : " more")
                                    : found.names + (count > 1 ? " ×" + std::to_string(count) : ""));
    }
}

int ReportWindow::Found() const {
    int found = 0;
    for (const Article& a : articles_)
        found += a.count;
    return found;
}

std::pair<float, float> ReportWindow::Room() const {
    const engine::Engine& engine = GetEngine();
    const engine::Canvas* canvas = engine::Canvas::Of(Owner());
    float top = 0;
    if (const engine::SceneObject* bar = topBar.Get(); bar && bar->ActiveInHierarchy())
        if (const engine::Canvas* barCanvas = engine::Canvas::Of(*bar)) {
            const engine::Rect r = engine::Rect::OfObject(*bar);
            top = barCanvas->CanvasToScreen({r.left, r.Bottom()}).y;
        }
    if (!canvas) return {top, engine.ScreenSize().y};
    return {canvas->ScreenToCanvas({0, top}).y, canvas->ScreenToCanvas({0, engine.ScreenSize().y}).y};
}

void ReportWindow::OnFrame() {
    engine::SceneObject* panel = Owner().FindChild("Panel");
    auto* column = panel ? panel->GetComponent<engine::ColumnLayout>() : nullptr;
    if (!items || !column) return;
    if (spacing_ < 0) spacing_ = column->spacing;
    if (fontSize_ < 0 && descText) fontSize_ = descText->FontSize();
    const bool upright = engine::CanvasLayout::Upright(GetEngine().ScreenSize());
    const auto [top, bottom] = Room();
    const float room = bottom - top;
    // What the window holds beside the report's text, the cells and the line that counts them: the
    // title and the button, as tall as they were last laid out.
    const engine::SceneObject* body = descText ? &descText->Owner() : nullptr;
    const engine::SceneObject* counter = information ? &information->Owner() : nullptr;
    float fixed = column->paddingTop + column->paddingBottom;
    int parts = 0;
    for (const auto& child : panel->Children()) {
        if (child.get() == items.Get() || child.get() == counter || !child->ActiveSelf()) continue;
        if (child.get() != body) {
            if (child->size.y <= 0) continue;
            fixed += child->size.y;
        }
        ++parts;
    }
    const float countLine =
        information && !articles_.empty() ? engine::TextMetrics::LineHeightAt(information->FontSize()) : 0;
    // The report's text laid out once for each size tried, not once for each count of rows.
    const auto textAt = [&](float fontSize) {
        return descText ? engine::ColumnLayout::LaidOutHeight(*descText, fontSize) : 0.0f;
    };
    const auto tall = [&](std::size_t rows, float text, float spacing) {
        const float found = rows > 0 ? static_cast<float>(rows) * kRow : countLine;
        return fixed + text + found + static_cast<float>(parts) * spacing;
    };
    // As many rows of cells as the room below the top bar holds; where it holds none, the text is set
    // smaller for one; with room for none still, a line counts what was found, and where even that is
    // too tall the parts close up.
    const std::size_t columns = upright ? 2 : 4;
    const std::size_t wanted = (std::min(articles_.size(), items->Children().size()) + columns - 1) / columns;
    const auto rowsAt = [&](float text) {
        std::size_t rows = wanted;
        while (rows > 0 && tall(rows, text, spacing_) > room - 2 * kMargin)
            --rows;
        return rows;
    };
    float fontSize = fontSize_;
    float text = textAt(fontSize);
    std::size_t rows = rowsAt(text);
    if (rows == 0 && !articles_.empty() && fontSize_ > kSmallestText) {
        const float smallerText = textAt(kSmallestText);
        const std::size_t smaller = rowsAt(smallerText);
        if (smaller > 0 || tall(0, text, spacing_) > room) {
            fontSize = kSmallestText;
            text = smallerText;
            rows = smaller;
        }
    }
    if (descText && descText->FontSize() != fontSize) descText->SetFontSize(fontSize);
    const std::size_t fits = std::min(articles_.size(), rows * columns);
    if (fits != shown_) FillCells(fits);
    const bool rus = PlayerData::data.IsRussian();
    SetText(information, fits == 0 && !articles_.empty()
                             ? (rus ? "Найдено предметов: " : "Items found: ") + std::to_string(Found())
                             : "");
    const float over = tall(rows, text, spacing_) - room;
    column->spacing =
        over > 0 && parts > 0 ? std::max(kTightest, spacing_ - over / static_cast<float>(parts)) : spacing_;
    if (static_cast<int>(upright) != upright_) PlaceCells(upright);
    // Centred on the screen where that clears the top bar, else as far under it as the room allows.
    const float centre = Owner().WorldPosition().y;
    const float half = panel->size.y / 2;
    const float margin = std::clamp((room - panel->size.y) / 2, 0.0f, kMargin);
    panel->localPosition.y = std::max(centre, top + margin + half) - centre;
}

void ReportWindow::PlaceCells(bool upright) {
    upright_ = upright;
    const std::size_t columns = upright ? 2 : 4;
    const std::size_t rows = (shown_ + columns - 1) / columns;
    items->size.y = static_cast<float>(rows) * kRow;
    for (std::size_t i = 0; i < shown_ && i < items->Children().size(); ++i) {
        // A last row that is not full stands in the middle.
        const std::size_t row = i / columns;
        const std::size_t inRow = std::min(columns, shown_ - row * columns);
        items->Children()[i]->localPosition = {
            (static_cast<float>(i % columns) - static_cast<float>(inRow - 1) / 2) * kColumn,
            (static_cast<float>(row) + 0.5f) * kRow - items->size.y / 2, 0};
    }
}

void ReportWindow::Describe(engine::ClassDescription<ReportWindow>& d) {
    d.template Inherit<Message>();
    d.Field("items", &ReportWindow::items);
    d.Field("topBar", &ReportWindow::topBar);
}
