#pragma once
// Where clips named in scene files come from (the asset loader): clip fields are read through this, so
// the audio code needs nothing of the loader, which itself decodes clips.
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipSource {
public:
    virtual ~ClipSource() = default;
    // The clip at this asset path, or empty (the source says why) when there is none.
    virtual AudioClipRef LoadClip(std::string_view assetPath) const = 0;
};

}  // namespace engine
