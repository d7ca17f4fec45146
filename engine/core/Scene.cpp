/*
 * Keeps live roots and templates in two owning lists and finds objects in them by path or tag.
 * Creation builds an object and passes it to the matching adopt call. Only adoption as a root
 * resets the active flags and, while the scene runs, has the engine bring the tree to life.
 * Searches pass over cut objects, which may still sit in the lists.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr std::string_view kTemplatePrefix = "template:";

// Root names may repeat: if the rest of the path fails under one root, the next root of that name
// is tried. Below the root only the first uncut child of each name is followed. For "A/B/C", head
// is "A" and rest goes from "B/C" to "C" to empty, which ends the walk.
SceneObject* FindIn(const std::vector<std::unique_ptr<SceneObject>>& roots, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& r : roots) {
        if (r->Name() != head || r->IsCut()) continue;
        SceneObject* at = r.get();
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        while (at && !rest.empty()) {
            const auto next = rest.find('/');
            at = at->FindChild(rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        if (at) return at;
    }
    return nullptr;
}

// Depth first, parent before children; an inactive or cut object hides its whole subtree.
SceneObject* FindTag(const SceneObject& o, std::string_view tag) {
    if (o.IsCut() || !o.ActiveInHierarchy()) return nullptr;
    if (o.Tag() == tag) return const_cast<SceneObject*>(&o);
    for (const auto& c : o.Children())
        if (auto* found = FindTag(*c, tag)) return found;
    return nullptr;
}
}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
    return AdoptRoot(std::make_unique<SceneObject>(engine_, std::move(name)));
}

SceneObject& Scene::CreateTemplate(std::string name) {
    return AdoptTemplate(std::make_unique<SceneObject>(engine_, std::move(name)));
}

SceneObject& Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
    roots_.push_back(std::move(root));
    SceneObject& r = *roots_.back();
    r.parent_ = nullptr;
    r.ResetActiveInHierarchy(true);
    if (running_) engine_.BringToLife(r);
    return r;
}

SceneObject& Scene::AdoptTemplate(std::unique_ptr<SceneObject> root) {
    templates_.push_back(std::move(root));
    return *templates_.back();
}

// Moves ownership out before erasing the slot, so the object outlives its list entry. Gives null
// for anything that is not a root here, such as a child object.
std::unique_ptr<SceneObject> Scene::Release(SceneObject& root) {
    for (auto* list : {&roots_, &templates_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &root; });
        if (it != list->end()) {
            auto owned = std::move(*it);
            list->erase(it);
            return owned;
        }
    }
    return nullptr;
}

SceneObject* Scene::Find(std::string_view path) const {
    if (path.starts_with(kTemplatePrefix)) return FindIn(templates_, path.substr(kTemplatePrefix.size()));
    return FindIn(roots_, path);
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& r : roots_)
        if (auto* found = FindTag(*r, tag)) return found;
    return nullptr;
}

}  // namespace engine
