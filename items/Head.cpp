#include "items/Head.h"

#include "engine/reflect/ClassRegistry.h"
#include "items/ArmourFields.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Head> registrar("Head");
}

void Head::Describe(engine::ClassDescription<Head>& d) {
    DescribeArmourFields(d);
    d.Field("messageBool", &Head::messageBool, engine::Persist::No);
    d.Field("messagerHead", &Head::messagerHead);
}
