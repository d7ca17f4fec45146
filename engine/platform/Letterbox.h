#pragma once
// Fits the game's fixed 16:9 screen into a window of any shape: scaled as large as it fits, centred, with
// bars on the two spare sides. Maps window pixels to screen units (pointer) and back (drawing).
#include "engine/core/Vec2.h"

namespace engine {

class Letterbox {
public:
    // A window (or phone screen) of this many pixels; a zero side counts as one pixel.
    Letterbox(int pixelWidth, int pixelHeight);

    // Pixels per screen unit.
    float Scale() const { return scale_; }
    // Where the screen's top-left corner lands, in pixels.
    Vec2 Offset() const { return offset_; }
    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }

    // A window pixel in screen units; points on the bars map outside the screen.
    Vec2 ToScreen(Vec2 pixel) const;
    Vec2 ToPixels(Vec2 screen) const;

private:
    int width_;
    int height_;
    float scale_;
    Vec2 offset_;
};

}  // namespace engine
