#pragma once
// Music loops, one function per recipe: stereo clips at 22.05 kHz whose end runs seamlessly into their start.
#include "tools/synth/Clip.h"

namespace synth::music {

Clip AmbientDrone();
Clip AmbientPad();

}  // namespace synth::music
