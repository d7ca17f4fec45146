#include "screens/Location.h"

#include "engine/reflect/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<Location> registrar("Location");
}
