#pragma once
// A scene object: a named node of the scene tree. It owns its components and its children; everyone
// else holds Refs. Position and scale are local to the parent; `size` is the rectangle a UI element
// or collider takes, in canvas units, centred on the position. `anchor` says how a UI rectangle follows
// its parent's rectangle when that grows; the UI's layout pass sets the shift and growth that follow
// from it, and the world position and laid-out size include them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Anchor.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

class Engine;
class ClassInfo;

class SceneObject : public Referable {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating runs the creation and enable calls that were held back; deactivating the disable calls.
    void SetActive(bool active);

    // Live objects belong to the running scene and get lifecycle calls; templates and objects under
    // construction are not live.
    bool Live() const { return live_; }

    Engine& GetEngine() const { return *engine_; }
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* FindChild(std::string_view name) const;
    // Path from the scene root, names joined by '/'.
    std::string Path() const;

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Vec2 size;
    Anchor anchor;
    // How the object lies on an upright screen (taller than wide), where its scene file gives an "upright"
    // place: the move and the growth from its sideways place, and its own anchor if it has one. Such an
    // object is laid out against the upright reference screen (720x1280, centred where the sideways one
    // is) or its parent's upright size; any other keeps its sideways place and anchor, against the
    // sideways ones.
    struct UprightPlace {
        bool set = false;
        Vec2 shift;
        Vec2 growth;
        std::optional<Anchor> anchor;
    };
    UprightPlace upright;

    // Set by the layout pass: how far the anchor moves the object (in its parent's units) and how much
    // a stretching anchor adds to its size.
    void SetLayout(Vec2 shift, Vec2 growth) {
        layoutShift_ = shift;
        layoutGrowth_ = growth;
    }
    Vec2 LayoutShift() const { return layoutShift_; }
    Vec2 LayoutGrowth() const { return layoutGrowth_; }
    // The size as laid out on this screen: `size` plus what stretching added.
    Vec2 LaidOutSize() const { return {size.x + layoutGrowth_.x, size.y + layoutGrowth_.y}; }

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 WorldScale() const;

    template <class T>
    T& AddComponent();
    Component& AddComponent(const ClassInfo& cls);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsCut()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Makes a new child; for a live parent the child is live at once.
    SceneObject& CreateChild(std::string name);
    // Moves a finished tree that is not live yet under this object; it comes alive with its parent.
    SceneObject& AttachChild(std::unique_ptr<SceneObject> child);

private:
    friend class Engine;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> c, const ClassInfo& cls);
    void UpdateActiveInHierarchy(bool parentActive);
    // Sets the flags of a tree that is not live yet, with no lifecycle calls.
    void ResetActiveInHierarchy(bool parentActive);

    Engine* engine_;
    std::string name_;
    std::string tag_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 layoutShift_;
    Vec2 layoutGrowth_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine

#include "engine/core/ClassInfo.h"

namespace engine {

template <class T>
T& SceneObject::AddComponent() {
    return static_cast<T&>(AddComponent(ClassInfo::Of<T>()));
}

}  // namespace engine
