/*
 * Scales the control on press and release from the rest scale that OnStart records, so OnStart
 * must run before the first press.
 */
#include "screens/ButtonController.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const engine::ClassRegistrar<ButtonController> registrar("ButtonController");
}

void ButtonController::OnStart() {
    standartScaleX = Owner().localScale.x;
    standartScaleY = Owner().localScale.y;
}

void ButtonController::ButtonDown() {
    // Taken from the rest scale, so repeated presses do not add up: 1.2 gives 1.08 each time.
    Owner().localScale = {0.9f * standartScaleX, 0.9f * standartScaleY, 0};
}

void ButtonController::ButtonUp() {
    Owner().localScale = {standartScaleX, standartScaleY, 0};
}

void ButtonController::Describe(engine::ClassDescription<ButtonController>& d) {
    d.Operation("ButtonDown", &ButtonController::ButtonDown);
    d.Operation("ButtonUp", &ButtonController::ButtonUp);
}
