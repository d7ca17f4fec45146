/*
 * Shares the result of one check between threads and passes it to the continuations waiting for
 * it. Copies of the handle point to one State, whose mutex guards both the status and the waiting
 * list. WhenDone and Complete both hold that lock, so a continuation either finds the status and
 * is posted at once, or is on the list before Complete empties it.
 */
#include "engine/services/DependencyCheck.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/services/MainThreadQueue.h"

namespace engine {

struct DependencyCheck::State {
    mutable std::mutex mutex;
    std::condition_variable completed;
    std::optional<DependencyStatus> status;
    // The queues are held as plain pointers, so each must outlive the check's completion.
    std::vector<std::pair<MainThreadQueue*, std::function<void(DependencyStatus)>>> waiting;
};

namespace {

void PostContinuation(MainThreadQueue& queue, std::function<void(DependencyStatus)> continuation,
                      DependencyStatus status) {
    queue.Post([continuation = std::move(continuation), status] { continuation(status); });
}

}  // namespace

DependencyCheck::DependencyCheck() : state_(std::make_shared<State>()) {}

bool DependencyCheck::Done() const {
    std::lock_guard lock(state_->mutex);
    return state_->status.has_value();
}

DependencyStatus DependencyCheck::Wait() const {
    std::unique_lock lock(state_->mutex);
    // The condition is tested before sleeping, so a completed check returns at once and a spurious
    // wake-up goes back to waiting.
    state_->completed.wait(lock, [this] { return state_->status.has_value(); });
    return *state_->status;
}

void DependencyCheck::WhenDone(MainThreadQueue& queue,
                               std::function<void(DependencyStatus)> continuation) const {
    if (!continuation) return;
    // The lock order is this mutex, then the queue's inside Post. Drain runs work with its own
    // mutex released, so a continuation may call WhenDone again without a deadlock.
    std::lock_guard lock(state_->mutex);
    if (state_->status)
        PostContinuation(queue, std::move(continuation), *state_->status);
    else
        state_->waiting.emplace_back(&queue, std::move(continuation));
}

void DependencyCheck::Complete(DependencyStatus status) const {
    {
        // Posting under the lock: once Done() is true, every continuation is already in its queue.
        std::lock_guard lock(state_->mutex);
        state_->status = status;
        for (auto& [queue, continuation] : state_->waiting)
            PostContinuation(*queue, std::move(continuation), status);
        state_->waiting.clear();
    }
    state_->completed.notify_all();
}

}  // namespace engine
