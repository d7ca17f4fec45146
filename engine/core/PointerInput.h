#pragma once
// The pointer (mouse or touch) in screen units, after the backend has undone the window's scaling. Backends
// and tests inject events; the UI dispatches them each frame.
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Move;
    Vec2 position;
};

class PointerInput {
public:
    // The reference screen that scenes are laid out for: landscape 16:9. The screen itself may be wider
    // or taller (Engine::ScreenSize); anchors carry the layout over.
    static constexpr float kScreenWidth = 1280;
    static constexpr float kScreenHeight = 720;

    Vec2 Position() const { return position_; }
    bool Held() const { return held_; }

    void Inject(PointerEvent event);
    // Events since the last frame, oldest first; the queue is emptied.
    std::vector<PointerEvent> TakeEvents();

private:
    Vec2 position_;
    bool held_ = false;
    std::vector<PointerEvent> queue_;
};

}  // namespace engine
