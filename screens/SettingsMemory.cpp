#include "screens/SettingsMemory.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonText.h"
#include "engine/services/Log.h"
#include "items/ItemMain.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Translation.h"

namespace {
const engine::ClassRegistrar<SettingsMemory> registrar("SettingsMemory");

// Through the control, whose bindings carry it to the sound manager; straight to the manager where the
// scene has no such control (the start screen), so its music too plays as the player left it.
void SetFlag(const nlohmann::json& doc, const char* key, const engine::Ref<engine::Toggle>& toggle,
             void (*mute)(bool)) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_boolean()) return;
    if (toggle)
        toggle->SetIsOn(it->get<bool>());
    else
        mute(!it->get<bool>());
}

void SetVolume(const nlohmann::json& doc, const char* key, const engine::Ref<engine::Slider>& slider,
               void (*volume)(float)) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_number()) return;
    const auto value = static_cast<float>(std::clamp(it->get<double>(), 0.0, 1.0));
    if (slider)
        slider->SetValue(value);
    else
        volume(value);
}

// The stored document; an empty one when there is none or it is damaged.
nlohmann::json Stored(engine::PreferenceStore& prefs) {
    if (!prefs.HasKey(SettingsMemory::kKey)) return nlohmann::json::object();
    nlohmann::json doc;
    std::string error;
    if (!engine::JsonText::Parse(prefs.GetString(SettingsMemory::kKey), doc, error) || !doc.is_object()) {
        engine::Log::Write(std::string("SettingsMemory: \"") + SettingsMemory::kKey +
                           "\" is no settings document (" + error + "), the defaults stay");
        return nlohmann::json::object();
    }
    return doc;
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
    const nlohmann::json doc = Stored(GetEngine().Prefs());
    SetFlag(doc, "music", musicToggle, &SoundManager::MuteMusic);
    SetFlag(doc, "sound", soundToggle, &SoundManager::MuteSound);
    SetVolume(doc, "musicVolume", musicVolume, &SoundManager::MusicVolume);
    SetVolume(doc, "soundVolume", soundVolume, &SoundManager::SoundVolume);
    const auto language = doc.find("language");
    if (language != doc.end() && language->is_string() && (*language == "RUS" || *language == "ENG")) {
        PlayerData::data.language = language->get<std::string>();
        ApplyLanguage();
    }
}

void SettingsMemory::ApplyLanguage() {
    Translation::ApplyEverywhere(GetEngine(), PlayerData::data.language);
    // Items name themselves as they start; those already started take the new language too, so that
    // whatever reads an item's name later (a report, a short message) reads it in this language.
    GetEngine().ForEachLiveObject([](engine::SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* item = dynamic_cast<ItemMain*>(component.get()); item && !item->IsCut())
                item->ComposeDescription();
    });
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
    // What this scene has no control for (the start screen has only the language) is kept as stored.
    nlohmann::json doc = Stored(GetEngine().Prefs());
    doc["language"] = PlayerData::data.language;
    if (musicToggle) doc["music"] = musicToggle->IsOn();
    if (soundToggle) doc["sound"] = soundToggle->IsOn();
    if (musicVolume) doc["musicVolume"] = musicVolume->Value();
    if (soundVolume) doc["soundVolume"] = soundVolume->Value();
    GetEngine().Prefs().SetString(kKey, doc.dump());
}

void SettingsMemory::SwitchLanguage() {
    PlayerData::data.language = PlayerData::data.IsRussian() ? "ENG" : "RUS";
    ApplyLanguage();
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
