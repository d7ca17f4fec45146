#pragma once
// Pointer dispatch. At the start of each frame it takes the pointer events and sends them on:
//   Down  to the receiver under the point (see ReceiverAt), which keeps the pointer until Up
//   Move  while held: a drag, to that receiver
//   Up    a release to that receiver, then a tap if the pointer is still over it (the receiver is what
//         ReceiverAt gives at the release point) and never strayed more than kTapSlop from the press
// A press held for kLongPress (and at least kLongPressFrames frames) without the pointer straying more
// than kHoldSlop is a long press, sent once to the receiver; when a handler takes it, the release after
// it is no tap.
// Before the pointer is dispatched, and again after the frame's scripts ran (before drawing), the canvas
// layout is brought up to the screen's size (CanvasLayout), so what is hit is what is drawn.
// It installs itself on the engine for as long as it lives:  UiSystem ui(engine);
#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"

namespace engine {

class UiSystem final : public EngineSystem {
public:
    // How far (screen units) the pointer may wander between press and release for it to stay a tap,
    // so that dragging something away and back is not taken for a tap.
    static constexpr float kTapSlop = 24;
    // A long press: held this long, over at least that many frames (a move shows only once a frame, so a
    // slow frame rate must not cut a drag short before its first moves are seen), and never further
    // than kHoldSlop from the press, which a finger held still keeps within.
    static constexpr double kLongPress = 0.5;
    static constexpr int kLongPressFrames = 10;
    static constexpr float kHoldSlop = 10;

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void OnInput(Engine& engine) override;
    void OnAfterFrame(Engine& engine) override;

    // The topmost pointer target under a screen point: a live, active object under a canvas, with a
    // non-zero size containing the point, carrying a running Button, Toggle, Slider, PointerEvents or a
    // visible Image. Topmost is the latest in draw order. Null when there is none.
    SceneObject* TopmostAt(Vec2 screen) const;
    // The object that would take a press there: the topmost target or its nearest ancestor carrying a
    // handler. Null when nothing is there or the target (an image, say) has no handler above it.
    SceneObject* ReceiverAt(Vec2 screen) const;
    // The object holding the pointer since its press, or null.
    SceneObject* Pressed() const { return pressed_.Get(); }

private:
    void Press(Vec2 at);
    void Drag(Vec2 at);
    void Release(Vec2 at);
    // Sends the long press when the press held has lasted long enough.
    void WatchHold();

    Engine& engine_;
    Ref<SceneObject> pressed_;
    Vec2 pressAt_;
    bool strayed_ = false;
    double pressTime_ = 0;
    std::int64_t pressFrame_ = 0;
    bool moved_ = false;      // beyond kHoldSlop: no long press for this press
    bool heldLong_ = false;   // the long press was sent
    bool longTaken_ = false;  // and a handler took it
};

}  // namespace engine
