#pragma once
// Loads packaged assets by path inside the asset folder. A path that would leave the folder is
// refused and logged.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/Picture.h"

namespace engine {

class AssetLoader {
public:
    explicit AssetLoader(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // The file for an asset path, or nothing (logged) when the path would leave the asset folder.
    std::optional<std::filesystem::path> Resolve(std::string_view assetPath) const;

    // Synchronous: the picture at this path (".svg" or ".png" added), or empty with one log line
    // when there is none.
    PictureRef LoadPicture(std::string_view assetPath) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
