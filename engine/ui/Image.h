#pragma once
// A picture element filling the object's rectangle, tinted by `color`. A visible image is a pointer
// target: it blocks what lies below it even without handlers, like a window background. Without a
// picture it draws a plain rectangle of its colour (window backgrounds, buttons).
#include "engine/assets/Picture.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Image : public Component {
public:
    PictureRef picture;
    Color color;
    bool visible = true;
    // Fits the picture inside the rectangle keeping its proportions instead of stretching it.
    bool preserveAspect = true;

    static void Describe(ClassDescription<Image>& d);
};

}  // namespace engine
