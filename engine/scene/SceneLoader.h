#pragma once
// Builds scenes from the JSON files under the asset folder:
//
//   assets/scenes/<Name>.json   {"include": ["templates/windows.json"], "objects": [OBJECT, ...]}
//   assets/templates/*.json     {"templates": [OBJECT, ...]}
//   assets/scenes/<folder>/*.json   a scene piece: {"objects": [OBJECT, ...]}
//   OBJECT  {"name": "Slot1", "tag": "", "active": true, "position": [x, y, z], "scale": [1, 1, 1],
//            "size": [w, h], "anchor": "TopRight" (see engine/core/Anchor.h),
//            "upright": {"position": [x, y, z], "size": [w, h], "anchor": "Top"} (each optional: where
//            it lies on an upright screen, see SceneObject::UprightPlace),
//            "components": [{"class": "InventorySlot", "<field>": value, ...}],
//            "children": [OBJECT, ...]}
//         or {"include": "scenes/main/Inventory.json"}: the piece's objects stand in its place, in the
//            list of a scene, a template file, a piece or an object's children
//
// A piece is read as if its objects were written where it is included: their paths continue the
// including object's path, and relative references ("../Messager") start from where they stand.
// Include paths are from the asset folder. Pieces may include pieces, at most 8 levels deep; an
// include cycle is refused. Problems inside a piece name it and its includer
// ("scenes/main/Inventory.json (included from scenes/Main.json): Canvas/Inventory: ..."). Pieces live
// in folders under scenes/; --validate checks each as part of the scenes that include it and reports a
// piece that no scene includes.
//
// References are object paths from the scene root ("Canvas/Messager"), from the templates
// ("template:NoticeWindow/Title"), or relative to the object that holds the field ("./Title",
// "../Icon"). Every problem is reported with its file and object path; a scene with any problem is
// refused whole.
#include <filesystem>
#include <memory>
#include <set>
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
    // A template file checked on its own; `pieces` gains the scene pieces it includes.
    void CheckTemplates(Engine& engine, const std::filesystem::path& relativeFile,
                        std::vector<std::string>& problems, std::set<std::string>* pieces = nullptr) const;

    // For Engine::SetSceneSource: loads by name and logs every problem.
    Engine::SceneSource Source() const;

    // Loads every scene and template file under the asset folder; the problems of all of them.
    std::vector<std::string> ValidateAll(Engine& engine) const;

private:
    // Load, also telling which pieces the scene took in.
    std::unique_ptr<Scene> Build(Engine& engine, const std::string& name, std::vector<std::string>& problems,
                                 std::set<std::string>& pieces) const;

    std::filesystem::path root_;
};

}  // namespace engine
