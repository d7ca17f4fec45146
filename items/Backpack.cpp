#include "items/Backpack.h"

#include "engine/reflect/ClassRegistry.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Backpack> registrar("Backpack");
}

void Backpack::Describe(engine::ClassDescription<Backpack>& d) {
    d.Inherit<ItemMain>();
    d.Field("messagerBackpack", &Backpack::messagerBackpack);
    d.Field("slotsCount", &Backpack::slotsCount);
    d.Field("durability", &Backpack::durability);
}
