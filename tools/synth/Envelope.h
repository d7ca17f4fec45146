#pragma once
// Amplitude shapes over time in seconds; every one starts at zero, so nothing starts with a click.
namespace synth {

class Envelope {
public:
    // A linear rise, then an exponential fall with this time constant: strikes, clicks, shots.
    static double Strike(double t, double attack, double decay);
    // A smooth rise, a flat part and a smooth fall, all cosine-shaped: tones and pads.
    static double Swell(double t, double attack, double sustain, double release);
};

}  // namespace synth
