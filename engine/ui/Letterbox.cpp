#include "engine/ui/Letterbox.h"

#include <algorithm>

#include "engine/core/PointerInput.h"

namespace engine {

Letterbox::Letterbox(int pixelWidth, int pixelHeight)
    : width_(std::max(pixelWidth, 1)), height_(std::max(pixelHeight, 1)) {
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    const float aspect = std::clamp(w / h, kNarrowest, kWidest);
    constexpr float kReference = PointerInput::kScreenWidth / PointerInput::kScreenHeight;
    screen_ = aspect >= kReference ? Vec2{PointerInput::kScreenHeight * aspect, PointerInput::kScreenHeight}
                                   : Vec2{PointerInput::kScreenWidth, PointerInput::kScreenWidth / aspect};
    scale_ = std::min(w / screen_.x, h / screen_.y);
    offset_ = {(w - screen_.x * scale_) / 2, (h - screen_.y * scale_) / 2};
}

Vec2 Letterbox::ToScreen(Vec2 pixel) const {
    return {(pixel.x - offset_.x) / scale_, (pixel.y - offset_.y) / scale_};
}

Vec2 Letterbox::ToPixels(Vec2 screen) const {
    return {offset_.x + screen.x * scale_, offset_.y + screen.y * scale_};
}

}  // namespace engine
