/*
 * Registers CreateHero by name with the class registry; it adds no behaviour.
 */
#include "screens/CreateHero.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<CreateHero> registrar("CreateHero");
}
