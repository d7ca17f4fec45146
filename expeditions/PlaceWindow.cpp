/*
 * Fills the window of one place and sends the hero there when its button is pressed. Show writes
 * the texts from the place and the global hero record, lets ShowHazards arrange the hazard cells,
 * and then gives the button a listener that closes the window and calls Go on the map. The costs
 * and cartridges are those of the moment Show runs.
 */
#include "expeditions/PlaceWindow.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/services/Log.h"
#include "engine/ui/Label.h"
#include "expeditions/Expedition.h"
#include "expeditions/ExpeditionMap.h"
#include "expeditions/ExpeditionText.h"
#include "expeditions/Place.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "windows/Translation.h"

namespace {
const engine::ClassRegistrar<PlaceWindow> registrar("PlaceWindow");

// The distance between the centres of neighbouring cells: two cells stand at −40 and 40, three at
// −80, 0 and 80.
constexpr float kCellStep = 80;

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void PlaceWindow::Show(const Place& place, int index, ExpeditionMap& map) {
    const PlayerData::Data& hero = PlayerData::data;
    SetText(nameText, ExpeditionText::Name(place, hero.language));
    SetText(descText, hero.IsRussian() ? place.descriptionRus : place.descriptionEng);
    SetText(qualityText, ExpeditionText::TimeAway(place, hero.language));
    // An empty slot counts 0, and so does a negative ammo_num, so it cannot lower the other
    // weapon's count: −1 and 8 give 8.
    const int loaded = (hero.weaponOne ? std::max(hero.weaponOne->ammo_num, 0) : 0) +
                       (hero.weaponTwo ? std::max(hero.weaponTwo->ammo_num, 0) : 0);
    SetText(information, ExpeditionText::Cartridges(place, loaded, hero.language));
    ShowHazards(place);
    if (!goButton) {
        engine::Log::Write(DisplayText() + ": the window has no go button");
        return;
    }
    if (auto* caption = goButton->Owner().FindChild("Caption"))
        if (auto* label = caption->GetComponent<engine::Label>())
            label->SetText(Translation::Of("Идти", hero.language));
    // The listener runs later, so it keeps references it can test then, and the place's index in
    // place of the Place itself.
    const engine::Ref<ExpeditionMap> to(map);
    const engine::Ref<PlaceWindow> self(*this);
    goButton->AddListener([to, self, index] {
        if (self) self->CloseMessage();
        if (to) to->Go(index);
    });
}

void PlaceWindow::ShowHazards(const Place& place) {
    if (!hazards) return;
    const Hazards::Strengths costs = Expedition::HazardCosts(place, PlayerData::data);
    std::vector<engine::SceneObject*> shown;
    for (std::size_t k = 0; k < Hazards::kCount; ++k) {
        engine::SceneObject* cell = hazards->FindChild(Hazards::Kinds()[k].key);
        // A kind without a cell in the window is skipped and takes no room in the row.
        if (!cell) continue;
        // Shown by the place's strength and not by the cost, so a hazard the armour reduces to 0
        // still appears.
        const bool present = place.hazards[k] > 0;
        cell->SetActive(present);
        if (!present) continue;
        shown.push_back(cell);
        if (auto* cost = cell->FindChild("Cost"))
            if (auto* label = cost->GetComponent<engine::Label>())
                label->SetText(ExpeditionText::Cost(costs[k]));
    }
    // The hazards there are, side by side around the middle.
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->localPosition.x =
            (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * kCellStep;
    // With nothing to show, the placing loop does not run and the whole row is hidden.
    hazards->SetActive(!shown.empty());
}

void PlaceWindow::Describe(engine::ClassDescription<PlaceWindow>& d) {
    d.template Inherit<Message>();
    d.Field("hazards", &PlaceWindow::hazards);
    d.Field("goButton", &PlaceWindow::goButton);
}
