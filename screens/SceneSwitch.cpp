#include "screens/SceneSwitch.h"

#include "engine/core/Engine.h"
#include "engine/reflect/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<SceneSwitch> registrar("SceneSwitch");
}

void SceneSwitch::Load(std::string name) {
    GetEngine().LoadScene(name);
}

void SceneSwitch::Describe(engine::ClassDescription<SceneSwitch>& d) {
    d.Operation("Load", &SceneSwitch::Load);
}
