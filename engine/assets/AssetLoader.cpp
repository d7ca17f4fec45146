/*
 * Turns asset paths into files under one root folder and loads pictures and WAV clips from them.
 * Every load goes through Resolve first, so a refused path ends there with a null result. Clips
 * then share ReadClip and DecodeClip, whether the caller waits for them or not. LoadClipAsync
 * picks one of three routes, the fetcher, the queue emptied by OnFrameStart or the worker pool,
 * and each ends by calling Finish on a copy of the request that was returned.
 */
#include "engine/assets/AssetLoader.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/WorkerPool.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Engine.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
// Two loads at once keep a burst of sounds moving without crowding a phone's cores.
constexpr int kClipWorkers = 2;
// No clip of ours comes near this; a bigger file is damaged or not ours, and is not read.
constexpr std::uintmax_t kMaxClipBytes = 256u << 20;

// Appends and does not replace, so a dot in the asset name survives: "v1.2" becomes "v1.2.wav",
// where replace_extension would give "v1.wav".
std::filesystem::path WithExtension(std::filesystem::path file) {
    file += ".wav";
    return file;
}
}  // namespace

AssetLoader& AssetLoader::Of(Engine& engine) {
    if (auto* loader = engine.FindSystem<AssetLoader>()) return *loader;
    return Install(engine, "assets");
}

AssetLoader& AssetLoader::Install(Engine& engine, const std::filesystem::path& root) {
    // The old loader is dropped first, so that FindSystem does not have two to choose between.
    if (auto* old = engine.FindSystem<AssetLoader>()) engine.DropSystem(*old);
    auto loader = std::make_unique<AssetLoader>(root);
    // Taken before the move, which leaves `loader` null.
    AssetLoader& installed = *loader;
    engine.AdoptSystem(std::move(loader));
    return installed;
}

// Making the root absolute here ties it to the working folder of this moment; a later change of
// working folder does not move it.
AssetLoader::AssetLoader(const std::filesystem::path& root)
    : root_(std::filesystem::absolute(root).lexically_normal()) {}

// Defined where WorkerPool is a complete type, which the unique_ptr member needs in order to
// delete it.
AssetLoader::~AssetLoader() = default;

std::optional<std::filesystem::path> AssetLoader::Resolve(std::string_view assetPath) const {
    // The u8string makes the path read as UTF-8 on every platform; plain chars would go through
    // the code page on Windows.
    const std::filesystem::path relative{std::u8string(assetPath.begin(), assetPath.end())};
    // Joining an absolute path to root_ would discard root_ altogether, and on Windows "C:x" has a
    // root name without being absolute. A zero character would end the name early in system calls.
    bool leaves =
        relative.is_absolute() || relative.has_root_name() || assetPath.find('\0') != std::string_view::npos;
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // stay inside.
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
        // A fresh copy each round, as appending to the same path would try "x.svg.png" second.
        // With both files present the SVG wins.
        std::filesystem::path candidate = *file;
        candidate += extension;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec))
            return std::make_shared<const Picture>(Picture{std::string(assetPath), candidate});
    }
    Log::Write("AssetLoader: no picture for " + std::string(assetPath));
    return nullptr;
}

AudioClipRef AssetLoader::LoadClip(std::string_view assetPath) const {
    auto file = Resolve(assetPath);
    if (!file) return nullptr;
    return ReadClip(*file, std::string(assetPath), true);
}

// The order of the tests matters: the fetcher is tried only in background mode, then the frame
// queue, and what is left goes to the workers.
ClipRequest AssetLoader::LoadClipAsync(std::string_view assetPath) {
    ClipRequest request{std::string(assetPath)};
    auto file = Resolve(assetPath);
    if (!file) {
        request.Finish(nullptr);
        return request;
    }
    // exists also gives false on an error, so a file that cannot be examined goes to the fetcher
    // too.
    std::error_code ec;
    if (fetcher_ && clipLoading_ == ClipLoading::Background &&
        !std::filesystem::exists(WithExtension(*file), ec)) {
        // The fetcher gets the path below the root with forward slashes on any platform, such as
        // "Music/a.wav" for the asset "Music/a".
        const std::string relative = WithExtension(file->lexically_relative(root_)).generic_string();
        // Captures the request and not the loader, so the answer may come after the loader has
        // gone.
        fetcher_(relative, [request](std::optional<Bytes> bytes) mutable {
            request.Finish(bytes ? DecodeClip(*bytes, request.AssetPath()) : nullptr);
        });
        return request;
    }
    if (clipLoading_ == ClipLoading::NextFrame) {
        nextFrame_.emplace_back(request, std::move(*file));
        return request;
    }
    if (!workers_) workers_ = std::make_unique<WorkerPool>(kClipWorkers);
    // The job owns its request and path and calls only static functions, so it shares no loader
    // state with the main thread.
    workers_->Post([request, file = std::move(*file)]() mutable {
        request.Finish(ReadClip(file, request.AssetPath(), false));
    });
    return request;
}

void AssetLoader::OnFrameStart(Engine&) {
    // The queue is emptied before the first Finish, so a clip asked for during this loop waits for
    // the next frame and cannot disturb the iteration.
    for (auto& [request, file] : std::exchange(nextFrame_, {}))
        request.Finish(ReadClip(file, request.AssetPath(), false));
}

// Static because it also runs on worker threads, several at a time; what it needs comes in as
// arguments.
AudioClipRef AssetLoader::ReadClip(const std::filesystem::path& file, const std::string& assetPath,
                                   bool logMissing) {
    const std::filesystem::path wav = WithExtension(file);
    std::error_code ec;
    const auto size = std::filesystem::file_size(wav, ec);
    // The size alone is not enough, since some systems report one for a folder.
    if (ec || !std::filesystem::is_regular_file(wav, ec)) {
        if (logMissing) Log::Write("AssetLoader: no clip for " + assetPath);
        return nullptr;
    }
    // Tested before the buffer is allocated, so the limit bounds the memory one read can take.
    if (size > kMaxClipBytes) {
        Log::Write("AssetLoader: clip " + assetPath + " is too large to load (" + std::to_string(size) +
                   " bytes)");
        return nullptr;
    }
    std::ifstream in(wav, std::ios::binary);
    Bytes bytes(static_cast<std::size_t>(size));
    // Fails when the file did not open or holds fewer bytes than the size measured above. An empty
    // file passes and is left to the decoder.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Write("AssetLoader: cannot read clip " + assetPath);
        return nullptr;
    }
    return DecodeClip(bytes, assetPath);
}

// Disk reads and fetched bytes both end here, so a decoding failure is logged on every route, even
// where a missing file is not.
AudioClipRef AssetLoader::DecodeClip(const Bytes& bytes, const std::string& assetPath) {
    std::string whyNot;
    AudioClipRef clip = WavDecoder::Decode(assetPath, bytes, whyNot);
    if (!clip) Log::Write("AssetLoader: cannot decode clip " + assetPath + ": " + whyNot);
    return clip;
}

}  // namespace engine
