/*
 * Passes a component's requests on to the engine of its owner object, and defines the one test,
 * Running, that decides whether its hooks and tasks may run.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Engine& Component::GetEngine() const {
    return owner_->GetEngine();
}

std::string Component::DisplayText() const {
    return owner_->Name() + " (" + class_->Name() + ")";
}

bool Component::Running() const {
    return enabled_ && owner_ && owner_->Live() && owner_->ActiveInHierarchy() && !IsCut();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag changes; CreateAndEnable reads it when the object comes alive.
    if (!owner_ || !owner_->Live() || !created_) return;
    if (enabled)
        GetEngine().EnableComponent(*this);
    else
        GetEngine().DisableComponent(*this);
}

void Component::StartTask(FrameTask task) {
    GetEngine().StartTask(*this, std::move(task));
}

void Component::StopAllTasks() {
    GetEngine().StopTasks(*this);
}

}  // namespace engine
