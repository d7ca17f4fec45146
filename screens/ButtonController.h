#pragma once
// Press feedback: the control shrinks to 90 % while held and returns to its rest scale on release.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class ButtonController : public engine::Component {
public:
    void ButtonDown();
    void ButtonUp();

    void OnStart() override;

    static void Describe(engine::ClassDescription<ButtonController>& d);

private:
    float standartScaleX = 1;
    float standartScaleY = 1;
};
