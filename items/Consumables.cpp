#include "items/Consumables.h"

#include "engine/reflect/ClassRegistry.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Consumables> registrar("Consumables");
}

void Consumables::Describe(engine::ClassDescription<Consumables>& d) {
    d.Inherit<ItemMain>();
    d.Field("audioName", &Consumables::audioName);
    d.Field("typeCons", &Consumables::typeCons);
    d.Field("health", &Consumables::health);
    d.Field("heal", &Consumables::heal);
    d.Field("energy", &Consumables::energy);
    d.Field("hungry", &Consumables::hungry);
    d.Field("thirst", &Consumables::thirst);
    d.Field("radiation", &Consumables::radiation);
    d.Field("experience", &Consumables::experience);
    d.Field("messagerConsumables", &Consumables::messagerConsumables);
}
