#include "screens/SettingsMemory.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonText.h"
#include "engine/services/Log.h"
#include "state/PlayerData.h"
#include "windows/Translation.h"

namespace {
const engine::ClassRegistrar<SettingsMemory> registrar("SettingsMemory");

void SetFlag(const nlohmann::json& doc, const char* key, const engine::Ref<engine::Toggle>& toggle) {
    const auto it = doc.find(key);
    if (toggle && it != doc.end() && it->is_boolean()) toggle->SetIsOn(it->get<bool>());
}

void SetVolume(const nlohmann::json& doc, const char* key, const engine::Ref<engine::Slider>& slider) {
    const auto it = doc.find(key);
    if (slider && it != doc.end() && it->is_number())
        slider->SetValue(static_cast<float>(std::clamp(it->get<double>(), 0.0, 1.0)));
}
}  // namespace

void SettingsMemory::OnFrame() {
    if (restored_) return;
    restored_ = true;
    Restore();
    Listen();
    ShowLanguage();
}

void SettingsMemory::Restore() {
    engine::PreferenceStore& prefs = GetEngine().Prefs();
    if (!prefs.HasKey(kKey)) return;
    nlohmann::json doc;
    std::string error;
    if (!engine::JsonText::Parse(prefs.GetString(kKey), doc, error) || !doc.is_object()) {
        engine::Log::Write(std::string("SettingsMemory: \"") + kKey + "\" is no settings document (" + error +
                           "), the defaults stay");
        return;
    }
    SetFlag(doc, "music", musicToggle);
    SetFlag(doc, "sound", soundToggle);
    SetVolume(doc, "musicVolume", musicVolume);
    SetVolume(doc, "soundVolume", soundVolume);
    const auto language = doc.find("language");
    if (language != doc.end() && language->is_string() && (*language == "RUS" || *language == "ENG")) {
        PlayerData::data.language = language->get<std::string>();
        Translation::ApplyEverywhere(GetEngine(), PlayerData::data.language);
    }
}

void SettingsMemory::Listen() {
    const engine::Ref<SettingsMemory> self(*this);
    const auto write = [self] {
        if (self) self.Get()->Write();
    };
    for (const auto* toggle : {&musicToggle, &soundToggle})
        if (*toggle) (*toggle)->AddListener([write](bool) { write(); });
    for (const auto* slider : {&musicVolume, &soundVolume})
        if (*slider) (*slider)->AddListener([write](float) { write(); });
}

void SettingsMemory::Write() {
    nlohmann::json doc = {{"language", PlayerData::data.language}};
    if (musicToggle) doc["music"] = musicToggle->IsOn();
    if (soundToggle) doc["sound"] = soundToggle->IsOn();
    if (musicVolume) doc["musicVolume"] = musicVolume->Value();
    if (soundVolume) doc["soundVolume"] = soundVolume->Value();
    GetEngine().Prefs().SetString(kKey, doc.dump());
}

void SettingsMemory::SwitchLanguage() {
    PlayerData::data.language = PlayerData::data.IsRussian() ? "ENG" : "RUS";
    Translation::ApplyEverywhere(GetEngine(), PlayerData::data.language);
    ShowLanguage();
    Write();
}

void SettingsMemory::ShowLanguage() {
    if (languageCaption) languageCaption->SetText(PlayerData::data.IsRussian() ? "EN" : "RU");
}

void SettingsMemory::Describe(engine::ClassDescription<SettingsMemory>& d) {
    d.Field("musicToggle", &SettingsMemory::musicToggle);
    d.Field("soundToggle", &SettingsMemory::soundToggle);
    d.Field("musicVolume", &SettingsMemory::musicVolume);
    d.Field("soundVolume", &SettingsMemory::soundVolume);
    d.Field("languageCaption", &SettingsMemory::languageCaption);
    d.Operation("SwitchLanguage", &SettingsMemory::SwitchLanguage);
}
