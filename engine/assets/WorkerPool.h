#pragma once
// A few background threads that run queued jobs (clip loading). The pool owns its threads: its
// destructor drops the jobs not yet started, waits for the running ones and joins, so no thread
// outlives its owner. Where there are no threads (the web), jobs run on the main thread between frames.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Any thread. Jobs start in the order queued and finish in whatever order they take.
    void Post(std::function<void()> job);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
