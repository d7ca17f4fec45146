#include "screens/BarGlide.h"

#include "engine/ui/Bar.h"

void BarGlide::Toward(engine::Bar& bar, float target) {
    const float v = bar.Value();
    bar.SetValue(v + (target - v) * kFraction);
}
