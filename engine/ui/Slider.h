#pragma once
// A bar the player drags: pressing and dragging set the value from the pointer's x across the object's
// rectangle (left edge = minValue, right edge = maxValue). Each change of the value, from the pointer or
// from code, calls the scene's `onValueChanged` bindings (operations that take a real get the value when
// the binding gives no argument) and then the run-time listeners.
//
// The object's rectangle is where a thumb grabs it (make it 64 units high at least); the track drawn
// inside it is `trackHeight` units high (0: the whole rectangle), with a handle across it.
#include <functional>

#include "engine/reflect/Binding.h"
#include "engine/ui/Bar.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Slider : public Bar, public PointerHandler {
public:
    RealBindingList onValueChanged;
    bool interactable = true;
    float trackHeight = 0;

    void AddListener(std::function<void(float)> listener);
    void RemoveAllListeners();

    // Sets the value from a screen position over the slider.
    void SetFromPointer(Vec2 screen);

    void OnPointerDown(Vec2 screen) override { SetFromPointer(screen); }
    void OnPointerDrag(Vec2 screen) override { SetFromPointer(screen); }

    static void Describe(ClassDescription<Slider>& d);

protected:
    void ValueChanged() override;

private:
    ListenerList<float> listeners_;
};

}  // namespace engine
