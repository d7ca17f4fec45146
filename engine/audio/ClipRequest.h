#pragma once
// A clip being loaded in the background. The main thread polls IsDone once per frame and then takes
// the clip; the worker that loads it only ever touches the shared state below.
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipRequest {
public:
    // A request that is already done, with no clip.
    ClipRequest() = default;

    const std::string& AssetPath() const;
    bool IsDone() const;
    // The loaded clip once done; empty before that, and when the file was missing or undecodable.
    AudioClipRef Clip() const;

private:
    friend class AssetLoader;

    // Pending until the loader finishes it; copies share the state.
    explicit ClipRequest(std::string assetPath);
    // Worker side: stores the result (empty for a failure) and marks the request done.
    void Finish(AudioClipRef clip);

    struct State {
        std::string assetPath;
        mutable std::mutex mutex;
        bool done = false;
        AudioClipRef clip;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
