/*
 * Offers scene loading as a named operation, so a control can pass the scene's name without code
 * of its own.
 */
#include "screens/SceneSwitch.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace {
const engine::ClassRegistrar<SceneSwitch> registrar("SceneSwitch");
}

void SceneSwitch::Load(const std::string& name) {
    GetEngine().LoadScene(name);
}

void SceneSwitch::Describe(engine::ClassDescription<SceneSwitch>& d) {
    d.Operation("Load", &SceneSwitch::Load);
}
