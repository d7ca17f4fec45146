#pragma once
// The settings a player expects to find as they were left: the music and sound switches, both volumes
// and the language, kept under a preference key of their own ("Settings"; the saved game's documents
// are not touched). They are put back through the settings controls themselves, in the first frame,
// once the sound manager has started as it always does, so each control's bindings carry them to it;
// every later change of a control is written back. A damaged entry is logged and the defaults stay.
// The start screen has the language button alone: there the stored switches and volumes go straight to
// the sound manager, and a switch of the language keeps them as stored.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

class SettingsMemory : public engine::Component {
public:
    static constexpr const char* kKey = "Settings";

    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Slider> musicVolume;
    engine::Ref<engine::Slider> soundVolume;
    // Names the language a tap switches to.
    engine::Ref<engine::Label> languageCaption;

    void OnFrame() override;

    // Russian and English in turn: every fixed text at once, remembered.
    void SwitchLanguage();

    static void Describe(engine::ClassDescription<SettingsMemory>& d);

private:
    void Restore();
    // Every fixed text and every item's name in the record's language.
    void ApplyLanguage();
    void Listen();
    void Write();
    void ShowLanguage();

    bool restored_ = false;
};
