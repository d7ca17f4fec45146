/*
 * Registers LoseTab by name with the class registry and does nothing more.
 */
#include "screens/LoseTab.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<LoseTab> registrar("LoseTab");
}
