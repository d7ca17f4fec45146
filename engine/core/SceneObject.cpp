/*
 * Maintains the scene tree: parent links, owned components, world transforms and active flags.
 * World values are worked out on demand by walking up the parents, whereas activeInHierarchy_ is
 * stored and must be pushed down whenever a flag or parent changes. For live objects such a change
 * also drives the engine's create, enable and disable calls.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/services/Log.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name && !c->IsCut()) return c.get();
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Vec3 SceneObject::WorldScale() const {
    if (!parent_) return localScale;
    const Vec3 p = parent_->WorldScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

// The layout shift is in parent units, so it is scaled too: local x 10, shift 5, parent at 100
// with scale 2 gives 100 + 15 * 2 = 130.
Vec3 SceneObject::WorldPosition() const {
    const Vec3 local{localPosition.x + layoutShift_.x, localPosition.y + layoutShift_.y, localPosition.z};
    if (!parent_) return local;
    const Vec3 p = parent_->WorldPosition();
    const Vec3 s = parent_->WorldScale();
    return {p.x + local.x * s.x, p.y + local.y * s.y, p.z + local.z * s.z};
}

// Inverts WorldPosition: world x 130 in that example gives 30 / 2 - 5 = 10. On an axis where the
// parent's scale is 0 the quotient counts as 0, which avoids dividing by zero.
void SceneObject::SetWorldPosition(Vec3 world) {
    const Vec3 p = parent_ ? parent_->WorldPosition() : Vec3{};
    const Vec3 s = parent_ ? parent_->WorldScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localPosition = {div(world.x - p.x, s.x) - layoutShift_.x, div(world.y - p.y, s.y) - layoutShift_.y,
                     div(world.z - p.z, s.z)};
}

Component& SceneObject::AddComponent(const ClassInfo& cls) {
    if (!cls.Creatable()) {
        Log::Write("Programming error: class " + cls.Name() + " cannot be added as a component");
        std::abort();
    }
    return Attach(cls.Create(), cls);
}

// Owner and class are set before the engine is called, so creation code can rely on them. If the
// object is not live or not active, that call is left for later activation.
Component& SceneObject::Attach(std::unique_ptr<Component> c, const ClassInfo& cls) {
    c->owner_ = this;
    c->class_ = &cls;
    // Taken before the move empties c; it refers to the heap object, so it survives growth of the
    // vector.
    Component& added = *c;
    components_.push_back(std::move(c));
    if (live_ && activeInHierarchy_) engine_->CreateAndEnable(*this);
    return added;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(*engine_, std::move(name));
    child->parent_ = this;
    // Copying the flags is enough here: a new child has no components yet, and Attach makes the
    // engine call when one is added.
    child->activeInHierarchy_ = activeInHierarchy_;
    child->live_ = live_;
    children_.push_back(std::move(child));
    return *children_.back();
}

SceneObject& SceneObject::AttachChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    SceneObject& added = *children_.back();
    // The whole subtree gets its flags first, so it does not come alive with those of its former
    // place.
    added.ResetActiveInHierarchy(activeInHierarchy_);
    if (live_) engine_->BringToLife(added);
    return added;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::ResetActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& child : children_)
        child->ResetActiveInHierarchy(activeInHierarchy_);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the descent, since the children depend on this flag and their own.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (live_) {
        if (now) {
            engine_->CreateAndEnable(*this);
        } else {
            // Goes by index because a hook may add components, and a reallocation would invalidate
            // iterators.
            for (std::size_t i = 0; i < components_.size(); ++i)
                engine_->DisableComponent(*components_[i]);
        }
    }
    // A hook above may have switched this object again; the children follow what holds now.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

}  // namespace engine
