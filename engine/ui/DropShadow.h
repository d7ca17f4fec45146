#pragma once
// A window's drop shadow. `shadow` is a sibling drawn before the window (an image with the shadow frame
// picture); it is kept the window's rectangle grown by `spread` on every side and moved `drop` units down,
// so the window seems to float above the screen. It follows every frame, after the window's own layout
// (list it after the window's ColumnLayout), so a window that fits its text keeps a shadow of its size.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class DropShadow : public Component {
public:
    Ref<SceneObject> shadow;
    float spread = 0;
    float drop = 0;

    void OnCreate() override;
    void OnAfterFrame() override { Fit(); }
    void Fit();

    static void Describe(ClassDescription<DropShadow>& d);
};

}  // namespace engine
