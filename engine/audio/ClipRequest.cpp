/*
 * Hands one clip from a worker thread to a polling thread through shared state under a mutex; a
 * request without state reads as done, with no clip.
 */
#include "engine/audio/ClipRequest.h"

namespace engine {

ClipRequest::ClipRequest(std::string assetPath) : state_(std::make_shared<State>()) {
    state_->assetPath = std::move(assetPath);
}

const std::string& ClipRequest::AssetPath() const {
    static const std::string none;
    return state_ ? state_->assetPath : none;
}

bool ClipRequest::IsDone() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->done;
}

AudioClipRef ClipRequest::Clip() const {
    if (!state_) return nullptr;
    std::lock_guard lock(state_->mutex);
    return state_->clip;
}

void ClipRequest::Finish(AudioClipRef clip) {
    // One lock covers both writes, so a reader that sees done also finds the clip.
    std::lock_guard lock(state_->mutex);
    state_->clip = std::move(clip);
    state_->done = true;
}

}  // namespace engine
