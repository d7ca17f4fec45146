#include "inventory/InventoryOld.h"

#include "engine/reflect/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<InventoryOld> registrar("InventoryOld");
}
