/*
 * Plays a script by feeding pointer events to the engine, with BeforeFrame called ahead of each
 * frame. Start turns a step into work for the coming frames: a queue of events, a count of frames
 * or a time to wait for. Continue uses up that work a frame at a time and says whether the current
 * frame is taken. The next step starts only when nothing is left of the one before, so at most one
 * step is in progress. A step that cannot be carried out is recorded by Fail and ends the call.
 */
#include "engine/automation/ScriptPlayer.h"

#include "engine/core/Engine.h"
#include "engine/ui/ScreenMapping.h"

namespace engine {

namespace {
// Frames a drag stays on its target before and after the release, so that the fixed steps that carry
// out drag and drop see both the hold and the release.
constexpr int kSettleFrames = 3;
}  // namespace

ScriptPlayer::ScriptPlayer(AutomationScript script, Screenshot screenshot)
    : script_(std::move(script)), screenshot_(std::move(screenshot)) {}

void ScriptPlayer::BeforeFrame(Engine& engine) {
    // An earlier step's remaining work comes first; when it takes this frame, no new step starts.
    if (Done() || Continue(engine)) return;
    // A step that needs no frame, such as a screenshot or a wait of zero, lets the next one start
    // in the same call.
    while (next_ < script_.Steps().size() && engine.Running()) {
        // The index moves on before the step runs. A failed step returns here without setting
        // finished_, which keeps failure apart from a normal end.
        if (!Start(engine, script_.Steps()[next_++])) return;
        if (Continue(engine)) return;
    }
    finished_ = true;
}

bool ScriptPlayer::Continue(Engine& engine) {
    // Each entry is one frame's events, and an empty entry lets a frame pass without input.
    if (!pending_.empty()) {
        for (const auto& e : pending_.front())
            engine.Pointer().Inject(e);
        pending_.pop_front();
        return true;
    }
    // The call that starts the step counts too: with frames 3, that call and the next two return
    // true, and the following step starts in the fourth.
    if (framesLeft_ > 0) {
        --framesLeft_;
        return true;
    }
    // A time already past gives false, so the value left by an old wait holds nothing up.
    return engine.Time() < waitUntil_;
}

void ScriptPlayer::Fail(const ScriptStep& step, const std::string& why) {
    failed_ = true;
    error_ = script_.Where(step) + why;
}

// Finds a shown object and its place on the screen. On failure it has already recorded the error
// and leaves the position untouched, so callers just return false.
const SceneObject* ScriptPlayer::Target(Engine& engine, const ScriptStep& step, const std::string& path,
                                        Vec2& at) {
    const SceneObject* object = engine.GetScene().Find(path);
    if (!object) {
        Fail(step, "no object at '" + path + "'");
        return nullptr;
    }
    if (!object->ActiveInHierarchy()) {
        Fail(step, "the object '" + path + "' is not shown");
        return nullptr;
    }
    const Vec3 p = object->WorldPosition();
    at = ScreenMapping::Of(*object).ToScreen(Vec2{p.x, p.y});
    return object;
}

bool ScriptPlayer::Start(Engine& engine, const ScriptStep& step) {
    using Kind = PointerEvent::Kind;
    Vec2 a;
    Vec2 b;
    switch (step.kind) {
        case ScriptStep::Kind::Tap:
            if (!Target(engine, step, step.paths[0], a)) return false;
            // Down and up go into separate entries and so reach the engine in different frames.
            pending_.push_back({{Kind::Down, a}});
            pending_.push_back({{Kind::Up, a}});
            return true;
        case ScriptStep::Kind::TapIfShown: {
            // Looks the object up directly instead of through Target, which would fail the script
            // when it is absent or hidden.
            const SceneObject* object = engine.GetScene().Find(step.paths[0]);
            if (object && object->ActiveInHierarchy()) {
                const Vec3 p = object->WorldPosition();
                a = ScreenMapping::Of(*object).ToScreen(Vec2{p.x, p.y});
                pending_.push_back({{Kind::Down, a}});
                pending_.push_back({{Kind::Up, a}});
            } else {
                pending_.insert(pending_.end(), 2, {});
            }
            return true;
        }
        case ScriptStep::Kind::Press:
        case ScriptStep::Kind::Release:
            if (!Target(engine, step, step.paths[0], a)) return false;
            pending_.push_back({{step.kind == ScriptStep::Kind::Press ? Kind::Down : Kind::Up, a}});
            return true;
        case ScriptStep::Kind::Drag:
            // Both ends are fixed before the press, so the drag does not follow a target that
            // moves meanwhile.
            if (!Target(engine, step, step.paths[0], a) || !Target(engine, step, step.paths[1], b))
                return false;
            pending_.push_back({{Kind::Down, a}});
            // Counting from 1 skips the start, where the press already is, and ends with t = 1 on
            // the target. With the press, the release and two pauses of 3 frames, a drag takes
            // kDragFrames + 8 frames.
            for (int i = 1; i <= kDragFrames; ++i) {
                const float t = static_cast<float>(i) / kDragFrames;
                pending_.push_back({{Kind::Move, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}}});
            }
            pending_.insert(pending_.end(), kSettleFrames, {});
            pending_.push_back({{Kind::Up, b}});
            pending_.insert(pending_.end(), kSettleFrames, {});
            return true;
        case ScriptStep::Kind::Move:
            pending_.push_back({{Kind::Move, step.position}});
            return true;
        case ScriptStep::Kind::WaitSeconds:
            // A hair early, so that a wait of whole frames is not a frame longer through rounding.
            waitUntil_ = engine.Time() + step.seconds - 1e-9;
            return true;
        case ScriptStep::Kind::WaitFrames:
            framesLeft_ = step.frames;
            return true;
        case ScriptStep::Kind::Screenshot: {
            std::string why;
            // The function may be empty, and calling an empty one would throw; the reason is set
            // here and control falls through to the failure below.
            if (!screenshot_) why = "screenshots need the front end, and this build has none";
            if (screenshot_ && screenshot_(step.paths[0], why)) return true;
            Fail(step, "screenshot failed: " + why);
            return false;
        }
        case ScriptStep::Kind::Quit:
            engine.Quit();
            return true;
    }
    return true;
}

}  // namespace engine
