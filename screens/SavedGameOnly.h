#pragma once
// Shows its object only while the preference store holds a saved game (the key "Hero"): the start
// screen's "continue" control, which would otherwise do nothing but log.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class SavedGameOnly : public engine::Component {
public:
    void OnCreate() override;

    static void Describe(engine::ClassDescription<SavedGameOnly>&) {}
};
