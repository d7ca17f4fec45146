/*
 * Registers the mixer group and computes its gain; clamping happens on reading, so a volume of 1.5
 * stays stored but plays as 1.
 */
#include "engine/audio/AudioGroup.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"

namespace engine {

namespace {
const ClassRegistrar<AudioGroup> registrar("AudioGroup");
}

float AudioGroup::Gain() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioGroup::Describe(ClassDescription<AudioGroup>& d) {
    d.Field("volume", &AudioGroup::volume);
    d.Field("mute", &AudioGroup::mute);
}

}  // namespace engine
