#pragma once
// Builds scenes from the JSON files under the asset folder:
//
//   assets/scenes/<Name>.json   {"include": ["templates/windows.json"], "objects": [OBJECT, ...]}
//   assets/templates/*.json     {"templates": [OBJECT, ...]}
//   OBJECT  {"name": "Slot1", "tag": "", "active": true, "position": [x, y, z], "scale": [1, 1, 1],
//            "size": [w, h], "components": [{"class": "InventorySlot", "<field>": value, ...}],
//            "children": [OBJECT, ...]}
//
// References are object paths from the scene root ("Canvas/Messager"), from the templates
// ("template:NoticeWindow/Title"), or relative to the object that holds the field ("./Title",
// "../Icon"). Every problem is reported with its file and object path; a scene with any problem is
// refused whole.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneLoader {
public:
    explicit SceneLoader(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

    // The scene "assets/scenes/<name>.json" with its templates; null, with `problems` filled, when
    // anything is wrong.
    std::unique_ptr<Scene> Load(Engine& engine, const std::string& name,
                                std::vector<std::string>& problems) const;
    // A template file checked on its own.
    void CheckTemplates(Engine& engine, const std::filesystem::path& relativeFile,
                        std::vector<std::string>& problems) const;

    // For Engine::SetSceneSource: loads by name and logs every problem.
    Engine::SceneSource Source() const;

    // Loads every scene and template file under the asset folder; the problems of all of them.
    std::vector<std::string> ValidateAll(Engine& engine) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
