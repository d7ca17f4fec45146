#pragma once
// A mixer group of the scene ("Music", "Sounds"): every player that outputs to it is scaled by its
// volume and silenced when it is muted.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

namespace engine {

class AudioGroup : public Component {
public:
    float volume = 1;  // 0..1
    bool mute = false;

    // Volume clamped to 0..1, or 0 when muted.
    float Gain() const;

    static void Describe(ClassDescription<AudioGroup>& d);
};

}  // namespace engine
