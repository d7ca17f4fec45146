/*
 * Resizes its object every frame to the smallest rectangle of the given aspect that covers the
 * area around it.
 */
#include "engine/ui/CoverFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
const ClassRegistrar<CoverFit> registrar("CoverFit");
}

void CoverFit::OnFrame() {
    SceneObject& owner = Owner();
    const SceneObject* parent = owner.Parent();
    if (!parent || !std::isfinite(aspect) || aspect <= 0) return;
    Vec2 area = parent->LaidOutSize();
    if (const auto* canvas = parent->GetComponent<Canvas>()) {
        const Vec2 screen = GetEngine().ScreenSize();
        const Camera* camera = canvas->camera.Get();
        const float k = camera ? camera->WorldPerScreen() : 1;
        // Under a canvas the area is the screen converted to canvas units, not the parent's own
        // size.
        area = {screen.x * k, screen.y * k};
    }
    // An area of 1000x800 with aspect 2 gives max(1000, 1600) by max(800, 500), so 1600x800.
    owner.size = {std::max(area.x, area.y * aspect), std::max(area.y, area.x / aspect)};
}

void CoverFit::Describe(ClassDescription<CoverFit>& d) {
    d.Field("aspect", &CoverFit::aspect);
}

}  // namespace engine
