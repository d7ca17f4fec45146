#pragma once
// The status bars' animation: each frame a bar covers a fixed 0.05 of the way to its target, whatever
// the frame time, so it glides and never quite arrives.
namespace engine {
class Bar;
}

class BarGlide {
public:
    static constexpr float kFraction = 0.05f;

    static void Toward(engine::Bar& bar, float target);
};
