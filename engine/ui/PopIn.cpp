/*
 * Scales the owner up each time it is enabled: OnCreate records the full scale, OnEnable starts
 * the Grow task, and OnDisable stops it and puts the full scale back.
 */
#include "engine/ui/PopIn.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
const ClassRegistrar<PopIn> registrar("PopIn");
}

void PopIn::OnCreate() {
    rest_ = Owner().localScale;
}

void PopIn::OnEnable() {
    StartTask(Grow());
}

void PopIn::OnDisable() {
    // Stopped before the scale is restored, so no running step can overwrite it. Without the
    // restore, an object hidden midway would stay shrunken.
    StopAllTasks();
    Owner().localScale = rest_;
}

FrameTask PopIn::Grow() {
    const double start = GetEngine().Time();
    for (;;) {
        const float t = seconds > 0
                            ? std::clamp(static_cast<float>(GetEngine().Time() - start) / seconds, 0.0f, 1.0f)
                            : 1;
        // Halfway through, with fromScale 0.9, t is 0.5, eased is 0.75 and the scale factor is
        // 0.975. A `seconds` of zero or less gives t = 1, full size at once.
        const float eased = 1 - (1 - t) * (1 - t);
        const float k = fromScale + (1 - fromScale) * eased;
        Owner().localScale = {rest_.x * k, rest_.y * k, rest_.z};
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}

void PopIn::Describe(ClassDescription<PopIn>& d) {
    d.Field("seconds", &PopIn::seconds);
    d.Field("fromScale", &PopIn::fromScale);
}

}  // namespace engine
