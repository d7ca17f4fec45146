#pragma once
// The analytics dependency check as a task: it completes once, on a worker thread, with a status.
// Copies share the one check. Continuations run on the main thread through a MainThreadQueue.
#include <functional>
#include <memory>

namespace engine {

class MainThreadQueue;

enum class DependencyStatus {
    Available,    // events can be written
    Unavailable,  // events will be dropped; the game goes on regardless
};

class DependencyCheck {
public:
    bool Done() const;
    // Blocks until the check has completed.
    DependencyStatus Wait() const;
    // Posts the continuation to the queue once the check has completed (at once if it has).
    void WhenDone(MainThreadQueue& queue, std::function<void(DependencyStatus)> continuation) const;

private:
    friend class Analytics;
    struct State;

    DependencyCheck();
    void Complete(DependencyStatus status) const;

    std::shared_ptr<State> state_;
};

}  // namespace engine
