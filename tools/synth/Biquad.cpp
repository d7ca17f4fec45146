/*
 * Runs a second-order recursive filter one sample at a time. Tune turns frequency and q into five
 * coefficients, which Process applies to the last two inputs and outputs. The constructor calls
 * Tune, so a new filter is ready to use.
 */
#include "tools/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Biquad::Biquad(Kind kind, double sampleRate, double frequency, double q)
    : kind_(kind), sampleRate_(sampleRate) {
    Tune(frequency, q);
}

void Biquad::Tune(double frequency, double q) {
    // Kept below Nyquist so a careless recipe cannot make the filter blow up.
    const double f = std::clamp(frequency, 10.0, 0.45 * sampleRate_);
    const double w = 2.0 * std::numbers::pi * f / sampleRate_;
    const double cosw = std::cos(w);
    // The floor on q keeps this from dividing by zero.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = b2_ = (1.0 - cosw) / 2.0 / a0;
            b1_ = (1.0 - cosw) / a0;
            break;
        case Kind::HighPass:
            b0_ = b2_ = (1.0 + cosw) / 2.0 / a0;
            b1_ = -(1.0 + cosw) / a0;
            break;
        case Kind::BandPass:  // unity gain at the centre
            b0_ = alpha / a0;
            b1_ = 0.0;
            b2_ = -alpha / a0;
            break;
    }
    // All three kinds share these feedback terms; with a0 divided out, Process needs no division.
    a1_ = -2.0 * cosw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first, or both slots would hold the newest.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace synth
