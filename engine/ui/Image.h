#pragma once
// A picture element filling the object's rectangle, tinted by `color`. A visible image is a pointer
// target: it blocks what lies below it even without handlers, like a window background; one with
// `pointerTarget` off (a window's shadow) lets the pointer through to what shows beneath it. Without a
// picture it draws a plain rectangle of its colour (window backgrounds, buttons).
//
// A frame picture (panel, window, slot, button) is drawn as nine slices: with `border` above 0 its four
// corners keep their size of `border` canvas units, its edges stretch one way and its middle both, so it
// frames a rectangle of any size without blurring or bending its corners. `borderPixels` is how wide
// the corner is in the picture file itself.
#include "engine/assets/Picture.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Image : public Component {
public:
    PictureRef picture;
    Color color;
    bool visible = true;
    bool pointerTarget = true;
    // Fits the picture inside the rectangle keeping its proportions instead of stretching it.
    bool preserveAspect = true;
    float border = 0;
    int borderPixels = 0;

    static void Describe(ClassDescription<Image>& d);
};

}  // namespace engine
