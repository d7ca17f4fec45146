#pragma once
// A button: a tap on it (press and release over it) calls the scene's `onClick` bindings, then the
// listeners added at run time. Listeners may destroy the button's object or what they act on: every
// binding and listener of the tap still runs, from a copy, and the button is not touched afterwards.
#include <functional>

#include "engine/core/Component.h"
#include "engine/reflect/Binding.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Button : public Component, public PointerHandler {
public:
    BindingList onClick;
    // A button that is not interactable still takes the pointer (it blocks what is below) but does nothing.
    bool interactable = true;

    void AddListener(std::function<void()> listener);
    // Removes the run-time listeners only; the scene's bindings stay.
    void RemoveAllListeners();
    std::size_t ListenerCount() const { return listeners_.Count(); }

    // What a tap does; nothing when not interactable.
    void Click();

    void OnPointerTap() override { Click(); }

    static void Describe(ClassDescription<Button>& d);

private:
    ListenerList<> listeners_;
};

}  // namespace engine
