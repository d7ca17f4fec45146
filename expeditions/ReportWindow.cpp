#include "expeditions/ReportWindow.h"

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "expeditions/ExpeditionText.h"
#include "expeditions/Place.h"
#include "state/PlayerData.h"

namespace {
const engine::ClassRegistrar<ReportWindow> registrar("ReportWindow");

constexpr float kColumn = 212;
constexpr float kRow = 60;

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void ReportWindow::Show(const Place& place, const ExpeditionReport& report) {
    const PlayerData::Data& hero = PlayerData::data;
    SetText(nameText, ExpeditionText::ReportTitle(place, report, hero.language));
    SetText(descText, ExpeditionText::ReportBody(report, hero.level, hero.language));
    if (!items) return;
    // One cell per article, with how many of it came.
    std::vector<std::pair<const ExpeditionReport::Found*, int>> articles;
    for (const auto& found : report.found) {
        const auto same = std::find_if(articles.begin(), articles.end(),
                                       [&](const auto& a) { return a.first->nameRus == found.nameRus; });
        if (same != articles.end())
            ++same->second;
        else
            articles.emplace_back(&found, 1);
    }
    const std::size_t cells = items->Children().size();
    const std::size_t shown = std::min(cells, articles.size());
    shown_ = shown;
    upright_ = -1;
    items->SetActive(shown > 0);
    for (std::size_t i = 0; i < cells; ++i) {
        engine::SceneObject* child = items->Children()[i].get();
        child->SetActive(i < shown);
        if (i >= shown) continue;
        const auto& [found, count] = articles[i];
        if (auto* icon = child->FindChild("Icon"))
            if (auto* image = icon->GetComponent<engine::Image>())
                image->picture = engine::AssetLoader::Of(GetEngine()).LoadPicture(found->picture);
        if (auto* name = child->FindChild("Name"))
            if (auto* label = name->GetComponent<engine::Label>())
                label->SetText(found->names + (count > 1 ? " ×" + std::to_string(count) : ""));
    }
    if (articles.size() > shown && descText)
        descText->SetText(descText->Text() + "\n+" + std::to_string(articles.size() - shown));
    OnFrame();
}

void ReportWindow::OnFrame() {
    const bool upright = engine::CanvasLayout::Upright(GetEngine().ScreenSize());
    if (items && static_cast<int>(upright) != upright_) PlaceCells(upright);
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
}
