#pragma once
// Shows its object only when the game was started with the debug switch (--debug), so a player never
// stumbles on the debug panel.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class DebugOnly : public engine::Component {
public:
    // Set once by the executable before the first scene loads.
    static void SetShown(bool shown);

    void OnCreate() override;

    static void Describe(engine::ClassDescription<DebugOnly>&) {}

private:
    static bool shown_;
};
