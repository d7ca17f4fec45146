#pragma once
// Press, release and tap of any element, bound to component operations in the scene file, e.g. an
// inventory slot: "onPress": [{"target": ".", "call": "touchMethod", "arg": true}],
//                 "onRelease": [{"target": ".", "call": "touchMethod", "arg": false}].
// The release goes to the element that took the press, wherever the pointer is by then. A press held
// still is a long press ("onLongPress") when the element binds one; its release is then no tap.
#include "engine/core/Component.h"
#include "engine/reflect/Binding.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class PointerEvents : public Component, public PointerHandler {
public:
    BindingList onPress;
    BindingList onRelease;
    BindingList onTap;
    BindingList onLongPress;

    void OnPointerDown(Vec2) override;
    void OnPointerUp(Vec2) override;
    void OnPointerTap() override;
    bool OnPointerLongPress() override;

    static void Describe(ClassDescription<PointerEvents>& d);
};

}  // namespace engine
