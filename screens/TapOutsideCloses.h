#pragma once
// Closes a panel when the player touches the screen outside it, as a phone's panels do: `target` is
// hidden at a press outside `panel`'s rectangle and outside `opener` (the control that opens it, whose
// own tap closes it already). The press still reaches what lies under it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class TapOutsideCloses : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> opener;

    void OnFrame() override;

    static void Describe(engine::ClassDescription<TapOutsideCloses>& d);

private:
    bool held_ = false;
};
