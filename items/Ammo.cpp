#include "items/Ammo.h"

#include "engine/reflect/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<Ammo> registrar("Ammo");
}

void Ammo::Describe(engine::ClassDescription<Ammo>& d) {
    d.Inherit<ItemMain>();
    d.Field("category", &Ammo::category);
    d.Field("categoryEng", &Ammo::categoryEng);
    d.Field("penetration", &Ammo::penetration);
    d.Field("stopping", &Ammo::stopping);
    d.Field("explosive", &Ammo::explosive);
}
