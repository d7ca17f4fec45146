/*
 * Copies one static flag to the owning object's active state at creation, so SetShown has to run
 * before that.
 */
#include "screens/DebugOnly.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const engine::ClassRegistrar<DebugOnly> registrar("DebugOnly");
}

bool DebugOnly::shown_ = false;

void DebugOnly::SetShown(bool shown) {
    shown_ = shown;
}

void DebugOnly::OnCreate() {
    Owner().SetActive(shown_);
}
