/*
 * Recolours the label on its own object each frame by comparing the record's weight with its
 * limit.
 */
#include "screens/WeightWarning.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "state/PlayerData.h"

namespace {
const engine::ClassRegistrar<WeightWarning> registrar("WeightWarning");
}

void WeightWarning::OnCreate() {
    if (const auto* label = Owner().GetComponent<engine::Label>()) own_ = label->GetColor();
}

void WeightWarning::OnFrame() {
    auto* label = Owner().GetComponent<engine::Label>();
    if (!label) return;
    const PlayerData::Data& hero = PlayerData::data;
    // Strictly greater: 20 carried of 20 keeps the colour remembered in OnCreate, 20.1 turns to
    // the warning.
    label->SetColor(hero.weight > hero.maxWeight ? warning : own_);
}

void WeightWarning::Describe(engine::ClassDescription<WeightWarning>& d) {
    d.Field("warning", &WeightWarning::warning);
}
