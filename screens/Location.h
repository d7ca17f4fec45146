#pragma once
// A place on the map; nothing happens in it yet.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class Location : public engine::Component {
public:
    static void Describe(engine::ClassDescription<Location>&) {}
};
