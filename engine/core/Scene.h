#pragma once
// A scene: the live tree of root objects, plus the templates it includes. Templates are kept apart:
// they get no lifecycle calls, are not found by tag and are never drawn; they exist to be copied.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    const std::vector<std::unique_ptr<SceneObject>>& Templates() const { return templates_; }

    // A new root object. It is live when the scene is running.
    SceneObject& CreateObject(std::string name);
    // A new template root (never live).
    SceneObject& CreateTemplate(std::string name);

    // Adopts a finished tree as a root (live when the scene runs) or as a template.
    SceneObject& AdoptRoot(std::unique_ptr<SceneObject> root);
    SceneObject& AdoptTemplate(std::unique_ptr<SceneObject> root);

    // "A/B/C" among the roots; "template:A/B" among the templates.
    SceneObject* Find(std::string_view path) const;
    // First active live object with this tag, in hierarchy order.
    SceneObject* FindWithTag(std::string_view tag) const;

    bool Running() const { return running_; }

private:
    friend class Engine;

    std::unique_ptr<SceneObject> Release(SceneObject& root);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
    bool running_ = false;
};

}  // namespace engine
