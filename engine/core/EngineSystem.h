#pragma once
// An engine-side subsystem that takes part in every frame (asset loading, pointer dispatch, audio
// playback, drawing).
// Systems register with the Engine; they are not scene objects.

namespace engine {

class Engine;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // First thing in the frame, before input: pick up what finished since the last one.
    virtual void OnFrameStart(Engine&) {}
    // Start of the frame: read input and dispatch it.
    virtual void OnInput(Engine&) {}
    // After the after-frame calls: advance playback and the like.
    virtual void OnAfterFrame(Engine&) {}
    // Drawing, after all game code of the frame has run.
    virtual void OnDraw(Engine&) {}
};

}  // namespace engine
