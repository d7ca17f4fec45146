#pragma once
// An on/off switch: a tap flips it. Each change calls the scene's `onValueChanged` bindings (operations
// that take a flag get the new state when the binding gives no argument) and then the run-time
// listeners, with the same safety as a button's listeners. `checkmark`, when set, is shown while on, and
// `offMark` while off: a switch shows its knob at one end or the other, so either state reads at a glance.
// The toggle's object takes the tap, so a caption inside its rectangle toggles it too.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Binding.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Toggle : public Component, public PointerHandler {
public:
    FlagBindingList onValueChanged;
    Ref<Image> checkmark;
    Ref<Image> offMark;
    bool interactable = true;

    bool IsOn() const { return isOn_; }
    // Tells the bindings and listeners only when the state really changes.
    void SetIsOn(bool on);

    void AddListener(std::function<void(bool)> listener);
    void RemoveAllListeners();

    void OnCreate() override { ShowCheckmark(); }
    void OnPointerTap() override;

    static void Describe(ClassDescription<Toggle>& d);

private:
    void ShowCheckmark();

    bool isOn_ = false;
    ListenerList<bool> listeners_;
};

}  // namespace engine
