/*
 * Registers InventoryOld with the engine during static initialisation, adding no behaviour.
 */
#include "inventory/InventoryOld.h"

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<InventoryOld> registrar("InventoryOld");
}
