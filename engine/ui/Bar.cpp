/*
 * Keeps a bar's value inside its range and turns it into a fraction for drawing. The three setters
 * drop a number that is not finite and hand the rest to Update, which stores range and value
 * together and reports a change through ValueChanged. OnCreate repairs the fields directly,
 * without that call.
 */
#include "engine/ui/Bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"

namespace engine {

namespace {
const ClassRegistrar<Bar> registrar("Bar");
}

void Bar::Update(float minValue, float maxValue, float value) {
    const float before = value_;
    minValue_ = minValue;
    maxValue_ = maxValue;
    value_ = std::clamp(value, minValue, maxValue);
    // Compared after clamping, so pushing further against an end of the range reports nothing.
    if (value_ != before) ValueChanged();
}

void Bar::SetValue(float value) {
    if (std::isfinite(value)) Update(minValue_, maxValue_, value);
}

void Bar::SetMinValue(float value) {
    // std::clamp needs its low end no higher than its high end, so the maximum is lifted along:
    // from 0 to 1 with value 0.5, a new minimum of 3 gives range 3 to 3 and value 3.
    if (std::isfinite(value)) Update(value, std::max(maxValue_, value), value_);
}

void Bar::SetMaxValue(float value) {
    if (std::isfinite(value)) Update(std::min(minValue_, value), value, value_);
}

float Bar::FractionOf(float value) const {
    const float range = maxValue_ - minValue_;
    // An empty range would divide by zero. In a range of 10 to 30, 15 gives 5 / 20 = 0.25.
    return range > 0 ? (std::clamp(value, minValue_, maxValue_) - minValue_) / range : 0;
}

float Bar::Fraction() const {
    return FractionOf(value_);
}

std::optional<float> Bar::GlideTargetFraction() const {
    if (!glideTarget_ || !std::isfinite(*glideTarget_)) return std::nullopt;
    return FractionOf(*glideTarget_);
}

void Bar::OnCreate() {
    // A scene file may hold anything; make it a valid range before the first use.
    if (!std::isfinite(minValue_)) minValue_ = 0;
    // The minimum is repaired first because the other two fall back to it.
    if (!std::isfinite(maxValue_)) maxValue_ = minValue_;
    if (!std::isfinite(value_)) value_ = minValue_;
    maxValue_ = std::max(maxValue_, minValue_);
    value_ = std::clamp(value_, minValue_, maxValue_);
}

void Bar::Describe(ClassDescription<Bar>& d) {
    d.Field("value", &Bar::value_);
    d.Field("minValue", &Bar::minValue_);
    d.Field("maxValue", &Bar::maxValue_);
    d.Field("fillColor", &Bar::fillColor);
    d.Field("backColor", &Bar::backColor);
}

}  // namespace engine
