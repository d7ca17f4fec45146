#pragma once
// What a UI component implements to receive the pointer (next to deriving from Component). UiSystem
// sends the events to every running handler on the object that took the press:
//   OnPointerDown  the pointer went down over the object
//   OnPointerDrag  it moved while held (wherever it is)
//   OnPointerUp    it was released (wherever it is)
//   OnPointerTap   after OnPointerUp, when the release counts as a tap on the object
//   OnPointerLongPress  once, when it has been held still long enough (UiSystem::kLongPress); a handler
//                  that takes it returns true, and the release that follows is then no tap
// Positions are screen positions. A handler may destroy its own object in any of these.
#include "engine/core/Vec2.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(Vec2) {}
    virtual void OnPointerDrag(Vec2) {}
    virtual void OnPointerUp(Vec2) {}
    virtual void OnPointerTap() {}
    virtual bool OnPointerLongPress() { return false; }
};

}  // namespace engine
