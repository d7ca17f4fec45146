/*
 * Turns pointer positions into values and reports changes. A press or drag goes through
 * SetFromPointer to SetValue; ValueChanged passes the new value to the bindings and then to the
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {

namespace {
const ClassRegistrar<Slider> registrar("Slider");
}

void Slider::AddListener(std::function<void(float)> listener) {
    listeners_.Add(std::move(listener));
}

void Slider::RemoveAllListeners() {
    listeners_.Clear();
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!interactable) return;
    const Canvas* canvas = Canvas::Of(Owner());
    // The object's rectangle is in canvas units, so the pointer must be converted before the two
    // are compared.
    const Vec2 at = canvas ? canvas->ScreenToCanvas(screen) : screen;
    const Rect r = Rect::OfObject(Owner());
    if (r.width <= 0) return;
    // With left 100, width 200 and the pointer at 150, t is 0.25, so a range of 0 to 10 gives 2.5.
    // Dragging past an end holds the value at that end.
    const float t = std::clamp((at.x - r.left) / r.width, 0.0f, 1.0f);
    SetValue(MinValue() + t * (MaxValue() - MinValue()));
}

void Slider::ValueChanged() {
    // Read once, so bindings and listeners get the same number even if one of them sets the slider
    // again.
    const float v = Value();
    listeners_.Notify(onValueChanged, v, v);
}

void Slider::Describe(ClassDescription<Slider>& d) {
    d.Inherit<Bar>();
    d.Field("onValueChanged", &Slider::onValueChanged);
    d.Field("interactable", &Slider::interactable);
    d.Field("trackHeight", &Slider::trackHeight);
}

}  // namespace engine
