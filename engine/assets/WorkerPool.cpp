/*
 * Worker threads share one queue: Post adds a job and wakes a thread, and Run takes jobs from the
 * front until the destructor sets stopping_.
 */
#include "engine/assets/WorkerPool.h"

#include "engine/services/BackgroundThreads.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

WorkerPool::WorkerPool(int threads) {
    if (!BackgroundThreads::kAvailable) return;
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or a thread between its test and its sleep could miss the wake-up
        // and never be joined.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_)
        t.join();
}

void WorkerPool::Post(std::function<void()> job) {
    // Without threads nothing would ever empty jobs_.
    if (threads_.empty()) {
        MainThreadQueue::Shared().Post(std::move(job));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs unlocked, so other threads can take and post jobs meanwhile.
        job();
    }
}

}  // namespace engine
