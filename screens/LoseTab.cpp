#include "screens/LoseTab.h"

#include "engine/reflect/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<LoseTab> registrar("LoseTab");
}
