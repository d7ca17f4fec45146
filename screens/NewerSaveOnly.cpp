/*
 * Sets the owning object's active state once, at creation, from the preference store's
 * newer-format answer.
 */
#include "screens/NewerSaveOnly.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace {
const engine::ClassRegistrar<NewerSaveOnly> registrar("NewerSaveOnly");
}

void NewerSaveOnly::OnCreate() {
    Owner().SetActive(GetEngine().Prefs().NewerFormat());
}
