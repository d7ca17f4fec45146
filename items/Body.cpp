#include "items/Body.h"

#include "engine/reflect/ClassRegistry.h"
#include "items/ArmourFields.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Body> registrar("Body");
}

void Body::Describe(engine::ClassDescription<Body>& d) {
    DescribeArmourFields(d);
    d.Field("messageBool", &Body::messageBool, engine::Persist::No);
    d.Field("messagerBody", &Body::messagerBody);
}
