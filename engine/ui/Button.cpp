/*
 * Passes a tap on to the scene's bindings and the run-time listeners in a single Notify call.
 */
#include "engine/ui/Button.h"

#include "engine/core/ClassRegistry.h"

namespace engine {

namespace {
const ClassRegistrar<Button> registrar("Button");
}

void Button::AddListener(std::function<void()> listener) {
    listeners_.Add(std::move(listener));
}

void Button::RemoveAllListeners() {
    listeners_.Clear();
}

void Button::Click() {
    // Must stay the last step: a listener may have destroyed this button.
    if (interactable) listeners_.Notify(onClick, {});
}

void Button::Describe(ClassDescription<Button>& d) {
    d.Field("onClick", &Button::onClick);
    d.Field("interactable", &Button::interactable);
}

}  // namespace engine
