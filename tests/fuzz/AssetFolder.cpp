/*
 * Clears folders of ended processes, then builds this process's copy and adds the extra scenes.
 */
#include "tests/fuzz/AssetFolder.h"

#include <unistd.h>

#include <utility>

namespace fs = std::filesystem;

AssetFolder::AssetFolder(std::string prefix, const std::vector<fs::path>& extraScenes)
    : prefix_(std::move(prefix)), root_(fs::temp_directory_path() / (prefix_ + std::to_string(getpid()))) {
    std::error_code ignored;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path(), ignored)) {
        const std::string name = e.path().filename().string();
        // The rest of the name is a pid; without an entry in /proc that process has ended.
        if (name.starts_with(prefix_) && !fs::exists("/proc/" + name.substr(prefix_.size())))
            fs::remove_all(e.path(), ignored);
    }
    // An earlier process may have had the same pid, so old contents go first.
    fs::remove_all(root_);
    fs::create_directories(root_);
    for (const char* folder : {"scenes", "templates"})
        fs::copy(fs::path(PUSTOSH_SOURCE_ASSETS) / folder, root_ / folder, fs::copy_options::recursive);
    for (const auto& scene : extraScenes)
        fs::copy_file(scene, root_ / "scenes" / scene.filename());
}

AssetFolder::~AssetFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}
