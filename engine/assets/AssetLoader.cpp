#include "engine/assets/AssetLoader.h"

#include <string>

#include "engine/services/Log.h"

namespace engine {

AssetLoader::AssetLoader(std::filesystem::path root)
    : root_(std::filesystem::absolute(std::move(root)).lexically_normal()) {}

std::optional<std::filesystem::path> AssetLoader::Resolve(std::string_view assetPath) const {
    const std::filesystem::path relative{std::u8string(assetPath.begin(), assetPath.end())};
    bool leaves =
        relative.is_absolute() || relative.has_root_name() || assetPath.find('\0') != std::string_view::npos;
    for (const auto& part : relative)
        if (part == "..") leaves = true;
    if (leaves) {
        Log::Write("AssetLoader: refused a path outside the asset folder: " + std::string(assetPath));
        return std::nullopt;
    }
    return (root_ / relative).lexically_normal();
}

PictureRef AssetLoader::LoadPicture(std::string_view assetPath) const {
    auto file = Resolve(assetPath);
    if (!file) return nullptr;
    for (const char* extension : {".svg", ".png"}) {
        std::filesystem::path candidate = *file;
        candidate += extension;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec))
            return std::make_shared<const Picture>(Picture{std::string(assetPath), candidate});
    }
    Log::Write("AssetLoader: no picture for " + std::string(assetPath));
    return nullptr;
}

}  // namespace engine
