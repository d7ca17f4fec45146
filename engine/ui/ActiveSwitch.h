#pragma once
// Shows and hides another object from a control: a gear that opens and closes a settings panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ActiveSwitch : public Component {
public:
    Ref<SceneObject> target;

    void Show() { Set(true); }
    void Hide() { Set(false); }
    void Flip();

    static void Describe(ClassDescription<ActiveSwitch>& d);

private:
    void Set(bool active);
};

}  // namespace engine
