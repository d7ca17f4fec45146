#pragma once
// Fits the game's screen to a window (or phone screen) of any shape. Held sideways, the screen keeps the
// reference height of 720 units and grows in width up to 21:9; on a display narrower than 16:9 it keeps the
// reference width of 1280 and grows in height down to 4:3. Upright (taller than wide) the same holds for
// the upright reference of 720x1280, from 9:21 to 3:4. So every display between those shapes is filled
// edge to edge, and the scene's anchors carry its layout over; only beyond them are there bars on the two
// spare sides.
//
// A unit is never smaller than kDpPerUnit density-independent pixels (dp, a CSS pixel in a browser): where
// fitting the reference screen would make it smaller (a phone), the screen holds fewer units instead, as
// many as the display has room for, so a 64-unit control is 48 dp on any phone. Maps window pixels to
// screen units (pointer) and back (drawing).
#include "engine/core/Vec2.h"

namespace engine {

class Letterbox {
public:
    // The widest and the narrowest shapes held sideways that are filled without bars.
    static constexpr float kWidest = 21.0f / 9;
    static constexpr float kNarrowest = 4.0f / 3;
    // The smallest size of a unit, in dp.
    static constexpr float kDpPerUnit = 0.75f;

    // A window of this many pixels, `pixelsPerDp` of them to a dp (1 where the system says nothing); a
    // zero side counts as one pixel.
    Letterbox(int pixelWidth, int pixelHeight, float pixelsPerDp = 1);

    // The game's screen on this window, in screen units.
    Vec2 ScreenSize() const { return screen_; }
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
    Vec2 screen_;
    float scale_;
    Vec2 offset_;
};

}  // namespace engine
