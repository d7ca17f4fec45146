/*
 * Holds an on/off state that a tap flips through SetIsOn, which updates the marks and then tells
 * bindings and listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ClassRegistry.h"

namespace engine {

namespace {
const ClassRegistrar<Toggle> registrar("Toggle");
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before anyone is told, so a listener that reads IsOn gets the new state, and one that
    // sets the same value again stops at the test above.
    isOn_ = on;
    ShowCheckmark();
    listeners_.Notify(onValueChanged, on, on);
}

void Toggle::AddListener(std::function<void(bool)> listener) {
    listeners_.Add(std::move(listener));
}

void Toggle::RemoveAllListeners() {
    listeners_.Clear();
}

void Toggle::OnPointerTap() {
    if (interactable) SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() {
    if (Image* mark = checkmark.Get()) mark->visible = isOn_;
    if (Image* mark = offMark.Get()) mark->visible = !isOn_;
}

void Toggle::Describe(ClassDescription<Toggle>& d) {
    d.Field("isOn", &Toggle::isOn_);
    d.Field("onValueChanged", &Toggle::onValueChanged);
    d.Field("checkmark", &Toggle::checkmark);
    d.Field("offMark", &Toggle::offMark);
    d.Field("interactable", &Toggle::interactable);
}

}  // namespace engine
