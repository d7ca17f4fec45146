#pragma once
// The hero-creation screen's script; heroes are not created yet, the record's defaults stand.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class CreateHero : public engine::Component {
public:
    static void Describe(engine::ClassDescription<CreateHero>&) {}
};
