#include "screens/BarGlide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Rect.h"

void BarGlide::Toward(engine::Bar& bar, float target) {
    const float v = bar.Value();
    bar.SetValue(v + (target - v) * kFraction);
    bar.SetGlideTarget(target);
    // Still a unit or more to go: the next frame must come, slow as the end of a glide is. A target past
    // the range is drawn at its end.
    const float range = bar.MaxValue() - bar.MinValue();
    const float end = std::clamp(target, bar.MinValue(), bar.MaxValue());
    if (range > 0 && std::abs(end - bar.Value()) / range * engine::Rect::OfObject(bar.Owner()).width >= 1)
        bar.GetEngine().AskNextFrame();
}
