#pragma once
// Loads packaged assets by path inside the asset folder. A path that would leave the folder is
// refused and logged. Clips asked for in the background load either in step with the frames (the
// default) or on the loader's own worker threads, which it joins when it goes.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRequest.h"
#include "engine/audio/ClipSource.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class WorkerPool;

class Engine;

class AssetLoader final : public ClipSource, public EngineSystem {
public:
    // When a clip asked for with LoadClipAsync is ready. In step with the frames: when the next frame
    // begins, so that in headless runs and tests a sound starts at the same point of game time on any
    // machine. In the background: whenever a worker has read it, for the windowed game, whose frames
    // take real time and must not wait for the disk.
    enum class ClipLoading { NextFrame, Background };

    // Fetches a file left out of the asset folder (the web page's music, which comes after the first
    // frame rather than before it): the file's path inside the folder, and what to call, on the main
    // thread, with its bytes or with nothing when it cannot be had.
    using Bytes = std::vector<unsigned char>;
    using Fetcher =
        std::function<void(const std::string& file, std::function<void(std::optional<Bytes>)> done)>;

    // The engine's loader: the one installed, else one on the folder "assets" of the working folder.
    static AssetLoader& Of(Engine& engine);
    // A loader on `root` for this engine, in place of the one it had.
    static AssetLoader& Install(Engine& engine, const std::filesystem::path& root);

    explicit AssetLoader(const std::filesystem::path& root);
    ~AssetLoader() override;
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // The file for an asset path, or nothing (logged) when the path would leave the asset folder.
    std::optional<std::filesystem::path> Resolve(std::string_view assetPath) const;

    // Synchronous: the picture at this path (".svg" or ".png" added), or empty with one log line
    // when there is none.
    PictureRef LoadPicture(std::string_view assetPath) const;

    // Synchronous (scene loading): the clip at this path (".wav" added), or empty with one log line
    // when the file is missing or cannot be decoded.
    AudioClipRef LoadClip(std::string_view assetPath) const override;
    // The same, read and decoded in the background; returns at once. A refused path gives a request
    // that is already done. Nothing is cached: every call reads the file again. A missing file is not
    // logged here: the requester, who knows what the sound was for, says so.
    ClipRequest LoadClipAsync(std::string_view assetPath);
    // Applies to the clips asked for afterwards.
    void SetClipLoading(ClipLoading loading) { clipLoading_ = loading; }
    // Clips asked for in the background whose file is not in the folder are fetched through this.
    void SetFetcher(Fetcher fetcher) { fetcher_ = std::move(fetcher); }
    // As each frame begins: the clips asked for in step with the frames since the last call are read
    // now, in the order asked.
    void OnFrameStart(Engine&) override;

private:
    static AudioClipRef ReadClip(const std::filesystem::path& file, const std::string& assetPath,
                                 bool logMissing);
    static AudioClipRef DecodeClip(const Bytes& bytes, const std::string& assetPath);

    std::filesystem::path root_;
    ClipLoading clipLoading_ = ClipLoading::NextFrame;
    Fetcher fetcher_;
    std::vector<std::pair<ClipRequest, std::filesystem::path>> nextFrame_;
    // Made on the first asynchronous load, so loaders that never load clips start no threads.
    std::unique_ptr<WorkerPool> workers_;
};

}  // namespace engine
