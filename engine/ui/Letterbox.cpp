/*
 * Works out once, in the constructor, the screen size, scale and offset for a window; ToScreen and
 * ToPixels then apply that scale and offset in opposite directions.
 */
#include "engine/ui/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PointerInput.h"

namespace engine {

namespace {
// The screen for a shape (width over height) fitted to a reference of `wide` by `high` units whose
// shapes from `narrowest` to `widest` are filled.
Vec2 Fit(float aspect, float wide, float high, float narrowest, float widest) {
    aspect = std::clamp(aspect, narrowest, widest);
    // With a reference of 1280 by 720, a shape of 2.0 gives 1440 by 720 and a shape of 1.6 gives
    // 1280 by 800.
    return aspect >= wide / high ? Vec2{high * aspect, high} : Vec2{wide, wide / aspect};
}
}  // namespace

Letterbox::Letterbox(int pixelWidth, int pixelHeight, float pixelsPerDp)
    : width_(std::max(pixelWidth, 1)), height_(std::max(pixelHeight, 1)) {
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    constexpr float kWide = PointerInput::kScreenWidth;
    constexpr float kHigh = PointerInput::kScreenHeight;
    // Upright, the reference sides swap and the limits become reciprocals, which also reverses
    // their order: the widest shape gives the lower limit.
    screen_ = h > w ? Fit(w / h, kHigh, kWide, 1 / kWidest, 1 / kNarrowest)
                    : Fit(w / h, kWide, kHigh, kNarrowest, kWidest);
    scale_ = std::min(w / screen_.x, h / screen_.y);
    const float density = std::isfinite(pixelsPerDp) && pixelsPerDp > 0 ? pixelsPerDp : 1;
    // An 800 by 360 window at density 1 first gets scale 0.5; raised to 0.75, its screen becomes
    // about 1067 by 480 and fills the window, so both offsets are 0.
    if (scale_ < kDpPerUnit * density) {
        scale_ = kDpPerUnit * density;
        screen_ = {w / scale_, h / scale_};
    }
    offset_ = {(w - screen_.x * scale_) / 2, (h - screen_.y * scale_) / 2};
}

Vec2 Letterbox::ToScreen(Vec2 pixel) const {
    return {(pixel.x - offset_.x) / scale_, (pixel.y - offset_.y) / scale_};
}

Vec2 Letterbox::ToPixels(Vec2 screen) const {
    return {offset_.x + screen.x * scale_, offset_.y + screen.y * scale_};
}

}  // namespace engine
