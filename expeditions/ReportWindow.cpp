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
    const std::size_t cells = items->Children().size();
    const std::size_t shown = std::min(cells, report.found.size());
    const std::size_t rows = (shown + 1) / 2;
    items->size.y = static_cast<float>(rows) * kRow;
    items->SetActive(rows > 0);
    for (std::size_t i = 0; i < cells; ++i) {
        engine::SceneObject* child = items->Children()[i].get();
        const bool used = i < report.found.size();
        child->SetActive(used);
        if (!used) continue;
        const ExpeditionReport::Found& found = report.found[i];
        child->localPosition = {(static_cast<float>(i % 2) - 0.5f) * kColumn,
                                (static_cast<float>(i / 2) + 0.5f) * kRow - items->size.y / 2, 0};
        if (auto* icon = child->FindChild("Icon"))
            if (auto* image = icon->GetComponent<engine::Image>())
                image->picture = engine::AssetLoader::Of(GetEngine()).LoadPicture(found.picture);
        if (auto* name = child->FindChild("Name"))
            if (auto* label = name->GetComponent<engine::Label>()) label->SetText(found.names);
    }
    if (report.found.size() > shown)
        SetText(descText,
                descText ? descText->Text() + "\n+" + std::to_string(report.found.size() - shown) : "");
}

void ReportWindow::Describe(engine::ClassDescription<ReportWindow>& d) {
    d.template Inherit<Message>();
    d.Field("items", &ReportWindow::items);
}
