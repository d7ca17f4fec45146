#pragma once
// Position or scale of a scene object; z is kept for depth and never used for layout.

namespace engine {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace engine
