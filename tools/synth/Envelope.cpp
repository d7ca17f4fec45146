/*
 * Computes gain between 0 and 1 from the time since a sound began, keeping no state between calls.
 */
#include "tools/synth/Envelope.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {
double RaisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}
}  // namespace

double Envelope::Strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    // A zero attack never reaches this division.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double Envelope::Swell(double t, double attack, double sustain, double release) {
    if (t < 0.0) return 0.0;
    if (t < attack) return RaisedCosine(t / attack);
    // From here t counts from the end of the rise, then from the end of the flat part.
    t -= attack;
    if (t < sustain) return 1.0;
    t -= sustain;
    if (t < release) return RaisedCosine(1.0 - t / release);
    return 0.0;
}

}  // namespace synth
