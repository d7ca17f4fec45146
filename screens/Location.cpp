/*
 * Registers Location by name with the class registry and does nothing more.
 */
#include "screens/Location.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<Location> registrar("Location");
}
