/*
 * Fixes one scale and offset at construction; the two mappings then apply them in opposite
 * directions, undoing each other up to rounding.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

#include "engine/core/PointerInput.h"

namespace engine {

// Clamping to one keeps scale_ above zero, so ToScreen can divide by it.
Letterbox::Letterbox(int pixelWidth, int pixelHeight)
    : width_(std::max(pixelWidth, 1)), height_(std::max(pixelHeight, 1)) {
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    scale_ = std::min(w / PointerInput::kScreenWidth, h / PointerInput::kScreenHeight);
    // A 1000 by 1000 window shows a 16:9 screen 562.5 pixels tall, so offset_.y is 218.75.
    offset_ = {(w - PointerInput::kScreenWidth * scale_) / 2, (h - PointerInput::kScreenHeight * scale_) / 2};
}

Vec2 Letterbox::ToScreen(Vec2 pixel) const {
    return {(pixel.x - offset_.x) / scale_, (pixel.y - offset_.y) / scale_};
}

Vec2 Letterbox::ToPixels(Vec2 screen) const {
    return {offset_.x + screen.x * scale_, offset_.y + screen.y * scale_};
}

}  // namespace engine
