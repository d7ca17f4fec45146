#pragma once
// What the mixer needs of one playing player, copied out of the scene once per frame.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    std::uint64_t id = 0;  // the same while one Play lasts
    AudioClipRef clip;
    double position = 0;  // seconds into the clip when this copy was made
    float gain = 1;
    bool loop = false;
};

}  // namespace engine
