#include "items/WeaponTwo.h"

#include "engine/reflect/ClassRegistry.h"
#include "items/WeaponFields.h"

namespace {
const engine::ClassRegistrar<WeaponTwo> registrar("WeaponTwo");
}

void WeaponTwo::Describe(engine::ClassDescription<WeaponTwo>& d) {
    DescribeWeaponFields(d);
}
