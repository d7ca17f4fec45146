#include "engine/core/FrameTask.h"

#include "engine/core/Engine.h"
#include "engine/services/Log.h"

namespace engine {

void FrameTask::promise_type::unhandled_exception() noexcept {
    // Game code does not throw; if something below it does, the task ends and says so.
    Log::Write("FrameTask: a task ended with an exception");
}

void WaitSeconds::await_suspend(FrameTask::Handle h) const noexcept {
    auto& p = h.promise();
    p.wakeTime = p.engine->Time() + static_cast<double>(seconds);
    p.wakeFrame = p.engine->FrameCount() + 1;
}

void NextFrame::await_suspend(FrameTask::Handle h) const noexcept {
    auto& p = h.promise();
    p.wakeTime = p.engine->Time();
    p.wakeFrame = p.engine->FrameCount() + 1;
}

}  // namespace engine
