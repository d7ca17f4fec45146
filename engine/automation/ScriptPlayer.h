#pragma once
// Plays an automation script into the running game. The backend calls BeforeFrame ahead of every frame;
// the player injects that frame's pointer events at the objects' drawn positions, waits, takes
// screenshots and quits as the steps say. The first failing step stops the script with its line named.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/automation/AutomationScript.h"
#include "engine/core/PointerInput.h"

namespace engine {

class Engine;
class SceneObject;

class ScriptPlayer {
public:
    // Writes the screen as it is now to a PNG file; false with the reason when it cannot.
    using Screenshot = std::function<bool(const std::filesystem::path& file, std::string& whyNot)>;

    // A drag moves the pointer over this many frames from one object to the other.
    static constexpr int kDragFrames = 10;

    ScriptPlayer(AutomationScript script, Screenshot screenshot);

    void BeforeFrame(Engine& engine);

    // Every step ran to its end, or one failed; known at the BeforeFrame after the last step.
    bool Done() const { return failed_ || finished_; }
    bool Failed() const { return failed_; }
    // "FILE:LINE: what went wrong".
    const std::string& Error() const { return error_; }

private:
    // Starts a step; false (with the error set) when it cannot.
    bool Start(Engine& engine, const ScriptStep& step);
    // The screen point where the object at `path` is drawn; null (with the error set) when there is none.
    const SceneObject* Target(Engine& engine, const ScriptStep& step, const std::string& path, Vec2& at);
    // Takes one frame of what the current step still has to do; false when nothing is left.
    bool Continue(Engine& engine);
    void Fail(const ScriptStep& step, const std::string& why);

    AutomationScript script_;
    Screenshot screenshot_;
    std::size_t next_ = 0;
    std::deque<std::vector<PointerEvent>> pending_;  // one entry per coming frame
    int framesLeft_ = 0;
    double waitUntil_ = 0;
    bool finished_ = false;
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
