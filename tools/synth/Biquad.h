#pragma once
// A second-order filter. It can be retuned while it runs, which the sweeping wind needs.
namespace synth {

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double sampleRate, double frequency, double q);

    // New coefficients, same state: no click when the frequency moves.
    void Tune(double frequency, double q);
    float Process(float x);

private:
    Kind kind_;
    double sampleRate_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
