#pragma once
// A backdrop that fills its parent's rectangle (the screen, under a canvas) on any shape without being
// stretched: every frame its object is made the size of that rectangle grown to the picture's proportions
// (`aspect`, width over height), so the picture keeps its shape and what lies beyond the rectangle is cut.
#include "engine/core/Component.h"

namespace engine {

class CoverFit : public Component {
public:
    float aspect = 16.0f / 9;

    void OnFrame() override;

    static void Describe(ClassDescription<CoverFit>& d);
};

}  // namespace engine
