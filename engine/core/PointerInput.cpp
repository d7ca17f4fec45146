/*
 * Queues pointer events for a per-frame drain, while position and held state change at once on
 * injection.
 */
#include "engine/core/PointerInput.h"

#include <utility>

namespace engine {

void PointerInput::Inject(PointerEvent event) {
    position_ = event.position;
    if (event.kind == PointerEvent::Kind::Down) held_ = true;
    if (event.kind == PointerEvent::Kind::Up) held_ = false;
    queue_.push_back(event);
}

std::vector<PointerEvent> PointerInput::TakeEvents() {
    // Leaves an empty queue behind, so no event is delivered twice.
    return std::exchange(queue_, {});
}

}  // namespace engine
