#pragma once
// The bag of an earlier layout, kept so scenes that still carry it load; it holds and does nothing.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class InventoryOld : public engine::Component {
public:
    static void Describe(engine::ClassDescription<InventoryOld>&) {}
};
