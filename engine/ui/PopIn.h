#pragma once
// A window's entrance: each time the object is shown it grows from `fromScale` of its size to its full
// size over `seconds`, easing out, so it is seen to open rather than blink into place.
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace engine {

class PopIn : public Component {
public:
    float seconds = 0.12f;
    float fromScale = 0.9f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(ClassDescription<PopIn>& d);

private:
    FrameTask Grow();

    Vec3 rest_{1, 1, 1};
};

}  // namespace engine
