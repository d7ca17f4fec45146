#pragma once
// Red, green, blue and opacity, each from 0 to 1.

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
