#include "expeditions/ReportWindow.h"

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "expeditions/ExpeditionText.h"
#include "expeditions/Place.h"
#include "state/PlayerData.h"

namespace {
const engine::ClassRegistrar<ReportWindow> registrar("ReportWindow");

constexpr float kColumn = 280;
// Upright the two columns close up to fit the narrower window (its cells are narrower too).
constexpr float kUprightColumn = 212;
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
    const std::size_t rows = (shown + 1) / 2;
    items->size.y = static_cast<float>(rows) * kRow;
    items->SetActive(rows > 0);
    for (std::size_t i = 0; i < cells; ++i) {
        engine::SceneObject* child = items->Children()[i].get();
        child->SetActive(i < shown);
        if (i >= shown) continue;
        const auto& [found, count] = articles[i];
        const float side = static_cast<float>(i % 2) - 0.5f;
        child->localPosition = {side * kColumn, (static_cast<float>(i / 2) + 0.5f) * kRow - items->size.y / 2,
                                0};
        child->upright.shift.x = side * (kUprightColumn - kColumn);
        if (auto* icon = child->FindChild("Icon"))
            if (auto* image = icon->GetComponent<engine::Image>())
                image->picture = engine::AssetLoader::Of(GetEngine()).LoadPicture(found->picture);
        if (auto* name = child->FindChild("Name"))
            if (auto* label = name->GetComponent<engine::Label>())
                label->SetText(found->names + (count > 1 ? " ×" + std::to_string(count) : ""));
    }
    if (articles.size() > shown && descText)
        descText->SetText(descText->Text() + "\n+" + std::to_string(articles.size() - shown));
}

void ReportWindow::Describe(engine::ClassDescription<ReportWindow>& d) {
    d.template Inherit<Message>();
    d.Field("items", &ReportWindow::items);
}
