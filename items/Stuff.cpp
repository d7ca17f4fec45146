#include "items/Stuff.h"

#include "engine/reflect/ClassRegistry.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Stuff> registrar("Stuff");
}

void Stuff::Describe(engine::ClassDescription<Stuff>& d) {
    d.Inherit<ItemMain>();
    d.Field("typeStuff", &Stuff::typeStuff);
    d.Field("damageGrenade", &Stuff::damageGrenade);
    d.Field("messagerStuff", &Stuff::messagerStuff);
}
