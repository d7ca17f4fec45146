#pragma once
// Work handed back to the main thread by workers (analytics check, clip loading). Anyone may post;
// the frame loop drains the queue once per frame on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& Shared();

    // Any thread.
    void Post(std::function<void()> work);
    // Main thread: runs what was posted before this call, in posting order. Work posted meanwhile waits
    // for the next Drain, so a continuation that posts again cannot hold up the frame.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
