#pragma once
// A copy of the game's scenes and templates in a folder of this process's own, removed when it ends, so
// that a fuzz target can add scene files of its own beside the real ones. One that a crashed run left
// behind is removed by the next run.
#include <filesystem>
#include <string>
#include <vector>

class AssetFolder {
public:
    // `prefix` names the folders of one fuzz target: "<prefix><pid>" in the temporary folder. The files
    // `extraScenes` go into its scenes/ beside the game's own.
    explicit AssetFolder(std::string prefix, const std::vector<std::filesystem::path>& extraScenes = {});
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::string prefix_;
    std::filesystem::path root_;
};
