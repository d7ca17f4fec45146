/*
 * Turns the quiet-frame count and the engine's next due time into a sleep length.
 */
#include "engine/core/FramePacer.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

double FramePacer::RestSeconds(const Engine& engine) const {
    if (quietFrames_ < kQuietFrames) return 0;
    // Overdue work gives a negative difference, clamped to 0.
    return std::clamp(engine.NextWork() - engine.Time(), 0.0, kLongestRest);
}

}  // namespace engine
