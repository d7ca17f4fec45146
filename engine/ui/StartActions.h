#pragma once
// Calls that a scene makes as it starts, e.g. its ambient music:
//     "onStart": [{"target": "Sound", "component": "SoundManagerComponent", "call": "PlayMusic", "arg":
//     "Пустошь"}]
// They run once, when the component starts (after every object of the scene was created).
#include "engine/core/Component.h"
#include "engine/reflect/Binding.h"

namespace engine {

class StartActions : public Component {
public:
    BindingList onStart;

    void OnStart() override;

    static void Describe(ClassDescription<StartActions>& d);
};

}  // namespace engine
