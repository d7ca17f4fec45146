#pragma once
// A control's way to another screen: the main screen's way back to the start screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class SceneSwitch : public engine::Component {
public:
    // The switch happens at the end of the frame; an unknown name is logged and the screen stays.
    void Load(const std::string& name);

    static void Describe(engine::ClassDescription<SceneSwitch>& d);
};
