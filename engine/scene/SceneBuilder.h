#pragma once
// One loading pass: reads object trees from JSON into a scene that is not running yet, collects the
// references to resolve once every object exists, and gathers every problem on the way.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/reflect/ReadContext.h"

namespace engine {

class SceneBuilder final : public ReferenceResolver {
public:
    SceneBuilder(Engine& engine, Scene& scene, std::filesystem::path assetsRoot,
                 std::vector<std::string>& problems)
        : engine_(engine), scene_(scene), root_(std::move(assetsRoot)), problems_(problems) {}

    // Reads a scene file (its includes too); `relativeFile` is inside the asset folder.
    void ReadSceneFile(const std::filesystem::path& relativeFile);
    // `from`: the scene file that names it, for problems.
    void ReadTemplateFile(const std::filesystem::path& relativeFile, const std::string& from = "");
    // Resolves references and checks names; call once, after every file is read.
    void Finish();
    // The scene pieces ({"objects": [...]} files taken in by {"include": FILE} entries) read so far.
    const std::set<std::string>& Pieces() const { return pieces_; }

    void Defer(std::string path, std::string where, std::function<std::string(SceneObject*)> bind) override;
    SceneObject* Lookup(const std::string& path, SceneObject* from) const override;

private:
    struct Pending {
        std::string path;
        std::string where;
        SceneObject* from;
        std::function<std::string(SceneObject*)> bind;
    };

    ReadContext SceneContext();
    // `label` names the file in problems ("piece.json (included from Main.json)"); empty: the file.
    bool ReadJson(const std::filesystem::path& relativeFile, const std::string& label, nlohmann::json& out);
    void ReadObjects(const nlohmann::json& list, const std::string& file, bool templates);
    // A list of OBJECTs and includes, read under `parent` (null: at the top).
    void ReadEntries(const nlohmann::json& list, const std::string& file, const std::string& parentPath,
                     SceneObject* parent, bool asTemplate);
    void ReadInclude(const nlohmann::json& j, const std::string& file, const std::string& parentPath,
                     SceneObject* parent, bool asTemplate);
    void ReadObject(const nlohmann::json& j, const std::string& file, const std::string& parentPath,
                    SceneObject* parent, bool asTemplate);
    void ReadComponent(const nlohmann::json& j, SceneObject& object, const std::string& where);
    // The object's "upright" place: its position, size and anchor on an upright screen.
    void ReadUpright(const nlohmann::json& j, SceneObject& object, const std::string& where);
    void CheckSiblingNames(const std::vector<std::unique_ptr<SceneObject>>& siblings,
                           const std::string& where);
    void CheckUniqueNames();
    void Problem(const std::string& text) { problems_.push_back(text); }

    Engine& engine_;
    Scene& scene_;
    std::filesystem::path root_;
    std::vector<std::string>& problems_;
    std::vector<Pending> pending_;
    std::vector<std::string> included_;
    std::vector<std::string>
        includeChain_;  // the file being read and the pieces it takes in, outermost first
    std::set<std::string> pieces_;
    SceneObject* current_ = nullptr;
};

}  // namespace engine
