#pragma once
// The status bars' animation: each frame a bar covers a fixed 0.05 of the way to its target, whatever
// the frame time, so it glides and never quite arrives. The bar knows its target: once the rest of the way
// is under a screen unit it is drawn there, and the glide goes on without drawing anything; until then
// it keeps the frames coming.
namespace engine {
class Bar;
}

class BarGlide {
public:
    static constexpr float kFraction = 0.05f;

    static void Toward(engine::Bar& bar, float target);
};
