#pragma once
// A frame task is a coroutine owned by the component that started it. It runs at once up to its first
// wait, then resumes on the main thread from the frame loop:
//
//     FrameTask Blink() {
//         co_await WaitSeconds(0.5f);   // first frame whose time is at least 0.5 s later
//         co_await NextFrame();         // the next frame
//     }
//     StartTask(Blink());
//
// A task ends with its component; a task that is never started is freed unrun.
#include <cstdint>
#include <utility>
#include "engine/core/Coroutine.h"

namespace engine {

class Engine;

class FrameTask {
public:
    struct promise_type {
        Engine* engine = nullptr;
        double wakeTime = 0;
        std::int64_t wakeFrame = 0;

        FrameTask get_return_object() { return FrameTask(Handle::from_promise(*this)); }
        coro::SuspendAlways initial_suspend() noexcept { return {}; }
        coro::SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
    using Handle = coro::Handle<promise_type>;

    FrameTask() = default;
    FrameTask(FrameTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    FrameTask& operator=(FrameTask&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    ~FrameTask() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit FrameTask(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await WaitSeconds(s): resumes on the first later frame whose time is at least s seconds on.
struct WaitSeconds {
    // Spelled out: the web toolchain's compiler makes no aggregate from parentheses.
    constexpr explicit WaitSeconds(float s = 0) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
