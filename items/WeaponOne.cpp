#include "items/WeaponOne.h"

#include "engine/reflect/ClassRegistry.h"
#include "items/WeaponFields.h"

namespace {
const engine::ClassRegistrar<WeaponOne> registrar("WeaponOne");
}

void WeaponOne::Describe(engine::ClassDescription<WeaponOne>& d) {
    DescribeWeaponFields(d);
}
