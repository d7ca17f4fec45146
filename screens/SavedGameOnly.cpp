/*
 * Sets the owning object's active state once, at creation, from whether the "Hero" key exists.
 */
#include "screens/SavedGameOnly.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace {
const engine::ClassRegistrar<SavedGameOnly> registrar("SavedGameOnly");
}

void SavedGameOnly::OnCreate() {
    Owner().SetActive(GetEngine().Prefs().HasKey("Hero"));
}
