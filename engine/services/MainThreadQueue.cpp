#include "engine/services/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/services/Log.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue shared;
    return shared;
}

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // One failing continuation must not take the rest of the batch, or the frame, with it.
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Write(std::string("MainThreadQueue: posted work failed: ") + e.what());
        }
    }
}

}  // namespace engine
