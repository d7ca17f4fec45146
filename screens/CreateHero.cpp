#include "screens/CreateHero.h"

#include "engine/reflect/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<CreateHero> registrar("CreateHero");
}
