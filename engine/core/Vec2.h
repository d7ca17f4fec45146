#pragma once
// A point or a size in the plane (canvas units, world units).

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

}  // namespace engine
