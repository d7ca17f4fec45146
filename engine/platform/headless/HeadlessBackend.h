#pragma once
// The backend that draws nothing: frames advance by a fixed, deterministic time, and pointer input
// comes from tests or the automation script.
#include "engine/core/Engine.h"

namespace engine {

class HeadlessBackend {
public:
    explicit HeadlessBackend(Engine& engine, double framesPerSecond = 60)
        : engine_(engine), dt_(1.0 / framesPerSecond) {}

    double FrameTime() const { return dt_; }
    void Step() { engine_.Step(dt_); }
    void StepFrames(int frames) {
        for (int i = 0; i < frames && engine_.Running(); ++i)
            engine_.Step(dt_);
    }
    // Runs whole frames until at least `seconds` of game time have passed.
    void RunFor(double seconds) {
        const double end = engine_.Time() + seconds - 1e-9;
        while (engine_.Time() < end && engine_.Running())
            engine_.Step(dt_);
    }

    void PointerDown(Vec2 at) { engine_.Pointer().Inject({PointerEvent::Kind::Down, at}); }
    void PointerUp(Vec2 at) { engine_.Pointer().Inject({PointerEvent::Kind::Up, at}); }
    void PointerMove(Vec2 at) { engine_.Pointer().Inject({PointerEvent::Kind::Move, at}); }
    // Press and release on the same spot, one frame apart.
    void Tap(Vec2 at) {
        PointerDown(at);
        Step();
        PointerUp(at);
        Step();
    }

private:
    Engine& engine_;
    double dt_;
};

}  // namespace engine
