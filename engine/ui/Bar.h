#pragma once
// A bar that shows a value inside a range (health, durability). The value always stays inside
// [minValue, maxValue]: setting it clamps it, and moving an end of the range clamps it again. Setting one
// end past the other drags the other end along. A value that is not a number is ignored.
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Bar : public Component {
public:
    Color fillColor;
    Color backColor{0.2f, 0.2f, 0.2f, 1};

    float Value() const { return value_; }
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetValue(float value);
    void SetMinValue(float value);
    void SetMaxValue(float value);
    // Where the value sits in the range, from 0 to 1; 0 for an empty range.
    float Fraction() const;
    // The value a glide takes the bar toward; once the value is within a screen unit of it, the bar is
    // drawn there, so the last of a glide, too small to see, draws nothing new.
    void SetGlideTarget(float target) { glideTarget_ = target; }
    // Where the glide target sits in the range, from 0 to 1; empty without one.
    std::optional<float> GlideTargetFraction() const;

    // Values read from a scene file are clamped here, once the whole range is known.
    void OnCreate() override;

    static void Describe(ClassDescription<Bar>& d);

protected:
    // Called after a setter above changed the value.
    virtual void ValueChanged() {}

private:
    void Update(float minValue, float maxValue, float value);
    float FractionOf(float value) const;

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    std::optional<float> glideTarget_;
};

}  // namespace engine
