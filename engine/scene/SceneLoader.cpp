/*
 * Finds scene and template files under the asset folder and runs each through a SceneBuilder of
 * its own. Load and ValidateAll share Build, which hands out a scene only if reading it added no
 * problem. ValidateAll goes over the whole folder, gathers the pieces the builders took in and
 * reports those left over. The loader keeps nothing but the asset root, so loads do not affect one
 * another.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>

#include "engine/reflect/JsonText.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
// The readers check every type before they take a value; should the library still throw, the file is
// refused rather than the game ended.
template <class F>
void Guarded(std::vector<std::string>& problems, const std::string& file, F&& read) {
    // A throw skips the rest of `read`, Finish included. The problem added here is then what makes
    // Build refuse the half-read scene. Exceptions of other kinds pass through.
    try {
        read();
    } catch (const nlohmann::json::exception& e) {
        problems.push_back(file + ": " + JsonText::Cut(e.what(), 200));
    }
}

// The name becomes a file name, so dots and slashes are kept out: "Main-2" passes, "Main.json" and
// an empty name do not. The ranges are spelled out so the locale has no say.
bool IsSceneName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}
}  // namespace

std::unique_ptr<Scene> SceneLoader::Load(Engine& engine, const std::string& name,
                                         std::vector<std::string>& problems) const {
    std::set<std::string> pieces;
    return Build(engine, name, problems, pieces);
}

std::unique_ptr<Scene> SceneLoader::Build(Engine& engine, const std::string& name,
                                          std::vector<std::string>& problems,
                                          std::set<std::string>& pieces) const {
    if (!IsSceneName(name)) {
        problems.push_back("'" + name + "' is not a scene name (letters, digits, '_' and '-' only)");
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(engine, name);
    // The list may already hold problems of other scenes, as in ValidateAll. Three before and
    // three after means this scene is sound; an empty list is not required.
    const std::size_t before = problems.size();
    SceneBuilder builder(engine, *scene, root_, problems);
    const std::filesystem::path file = std::filesystem::path("scenes") / (name + ".json");
    Guarded(problems, file.generic_string(), [&] {
        builder.ReadSceneFile(file);
        builder.Finish();
    });
    // Passed on before the refusal below, so pieces read by a scene with problems still count as
    // included.
    pieces.insert(builder.Pieces().begin(), builder.Pieces().end());
    if (problems.size() != before) return nullptr;
    return scene;
}

void SceneLoader::CheckTemplates(Engine& engine, const std::filesystem::path& relativeFile,
                                 std::vector<std::string>& problems, std::set<std::string>* pieces) const {
    // A throwaway scene to hold the templates; it ends with this call, and only the problems and
    // piece names remain.
    Scene scene(engine, relativeFile.generic_string());
    SceneBuilder builder(engine, scene, root_, problems);
    Guarded(problems, relativeFile.generic_string(), [&] {
        builder.ReadTemplateFile(relativeFile);
        builder.Finish();
    });
    if (pieces) pieces->insert(builder.Pieces().begin(), builder.Pieces().end());
}

Engine::SceneSource SceneLoader::Source() const {
    // The function holds its own copy of the loader, so it may outlive the one that made it.
    return [loader = *this](Engine& engine, const std::string& name) -> std::unique_ptr<Scene> {
        std::vector<std::string> problems;
        auto scene = loader.Load(engine, name, problems);
        for (const auto& p : problems)
            Log::Write("Scene: " + p);
        return scene;
    };
}

std::vector<std::string> SceneLoader::ValidateAll(Engine& engine) const {
    std::vector<std::string> problems;
    // The files as the game names them: paths inside the asset folder, through any folder linked into
    // it, as the loader follows them too.
    auto jsonFiles = [&](const char* folder) {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        const auto dir = root_ / folder;
        // A missing folder yields an empty list, not a problem.
        if (!std::filesystem::is_directory(dir, ec)) return files;
        // The start folder counts as seen, so a link back to it is not entered again.
        std::set<std::filesystem::path> seen{std::filesystem::canonical(dir, ec)};
        std::filesystem::recursive_directory_iterator it(
            dir, std::filesystem::directory_options::follow_directory_symlink, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code entryError;
            if (it->is_directory(entryError)) {
                // A folder linked in twice, or into itself, is walked once.
                if (!seen.insert(std::filesystem::canonical(it->path(), entryError)).second)
                    it.disable_recursion_pending();
            } else if (it->is_regular_file(entryError) && it->path().extension() == ".json") {
                // Rebuilt from the folder name, giving "scenes/main/Inventory.json" without the
                // asset root. Include entries use this form, and the piece check below compares
                // the two as text.
                files.push_back(std::filesystem::path(folder) / it->path().lexically_relative(dir));
            }
        }
        // Directory order is unspecified; sorting keeps the report the same from run to run.
        std::sort(files.begin(), files.end());
        return files;
    };
    std::set<std::string> included;
    std::vector<std::string> pieces;
    for (const auto& file : jsonFiles("scenes")) {
        // Only files directly in "scenes" are scenes. Deeper ones are set aside until it is known
        // who includes them.
        if (file.parent_path() != "scenes") {
            pieces.push_back(file.generic_string());
            continue;
        }
        const std::string name = file.stem().string();
        if (!IsSceneName(name)) {
            problems.push_back(file.generic_string() + ": the file name is not a scene name");
            continue;
        }
        Build(engine, name, problems, included);
    }
    for (const auto& file : jsonFiles("templates"))
        CheckTemplates(engine, file, problems, &included);
    // Comes last because template files may include pieces too.
    for (const auto& piece : pieces)
        if (!included.contains(piece)) problems.push_back(piece + ": a scene piece that no scene includes");
    return problems;
}

}  // namespace engine
