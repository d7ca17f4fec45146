/*
 * Mirrors the player record in the top bar. The texts are written once at start and then every
 * frame, so they match the record at once, while BarGlide moves the health and battery bars toward
 * their values. It only reads the record.
 */
#include "screens/HeroTopInfo.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "screens/BarGlide.h"
#include "state/PlayerData.h"

namespace {
const engine::ClassRegistrar<HeroTopInfo> registrar("HeroTopInfo");

void Show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void HeroTopInfo::OnStart() {
    UpdateIndicators();
}

void HeroTopInfo::OnFrame() {
    const PlayerData::Data& data = PlayerData::data;
    if (healthSlider) {
        // The maximum is set before the glide, so the target is met with the current range even if
        // maxHealth has changed since the last frame.
        healthSlider->SetMaxValue(static_cast<float>(data.maxHealth));
        BarGlide::Toward(*healthSlider, static_cast<float>(data.health));
    }
    UpdateIndicators();
    // Unlike the health bar, this one gets no maximum from the record and keeps the range it
    // already has.
    if (batterySlider) BarGlide::Toward(*batterySlider, static_cast<float>(data.radioEnergy));
}

void HeroTopInfo::UpdateIndicators() {
    const PlayerData::Data& data = PlayerData::data;
    Show(currentTime, data.ReturnTime());
    Show(healthText, std::to_string(data.health));
    Show(energyText, std::to_string(data.energy));
    Show(hungryText, std::to_string(data.hungry));
    Show(thirstText, std::to_string(data.thirst));
}

void HeroTopInfo::Describe(engine::ClassDescription<HeroTopInfo>& d) {
    d.Field("healthSlider", &HeroTopInfo::healthSlider);
    d.Field("batterySlider", &HeroTopInfo::batterySlider);
    d.Field("batteryColor", &HeroTopInfo::batteryColor);
    d.Field("healthText", &HeroTopInfo::healthText);
    d.Field("energyText", &HeroTopInfo::energyText);
    d.Field("hungryText", &HeroTopInfo::hungryText);
    d.Field("thirstText", &HeroTopInfo::thirstText);
    d.Field("currentTime", &HeroTopInfo::currentTime);
    // Registered as an operation too, so the texts can be refreshed by name outside the frame;
    // repeated calls do no harm.
    d.Operation("UpdateIndicators", &HeroTopInfo::UpdateIndicators);
}
