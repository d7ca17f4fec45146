#pragma once
// The page shown when the hero dies; it has no behaviour yet.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class LoseTab : public engine::Component {
public:
    static void Describe(engine::ClassDescription<LoseTab>&) {}
};
