#pragma once
// Short sounds, one function per recipe: mono clips at 44.1 kHz, not yet levelled.
#include "tools/synth/Clip.h"

namespace synth::sounds {

Clip Click();
Clip Beep();
Clip CashRegister();
Clip Thud();
Clip SoftDrop();
Clip AutoBurst();
Clip PistolShot();
Clip Reload();
Clip Munch();
Clip Gulp();
Clip Bandage();

}  // namespace synth::sounds
