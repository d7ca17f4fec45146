#include "tools/synth/MusicRecipes.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "tools/synth/Biquad.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Random.h"
#include "tools/synth/RecipeBook.h"
#include "tools/synth/Reverb.h"

namespace synth::music {

namespace {

// Music is background: half the rate of the sounds halves the files and loses nothing audible here.
constexpr int kRate = RecipeBook::kSampleRate;
constexpr double kLoop = 32.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Notes sound a hair flat in the left ear and sharp in the right: a slow, wide shimmer.
constexpr double kDetune = 0.002;
using Kind = Biquad::Kind;

Clip Loop() {
    return Clip::OfSeconds(kRate, 2, kLoop);
}

// Rounded to whole cycles per loop, so a held tone joins seamlessly.
double Whole(double frequency) {
    return std::round(frequency * kLoop) / kLoop;
}

// Runs from 0 to 1 and back a whole number of times per loop: for slow movement that loops too.
double Slow(double t, double cycles, double phase) {
    return 0.5 + 0.5 * std::sin(kTwoPi * cycles * t / kLoop + phase);
}

// Equal-power gains for a position from -1 (left) to 1 (right).
std::pair<double, double> Pan(double position) {
    const double angle = (position + 1.0) * std::numbers::pi / 4.0;
    return {std::cos(angle), std::sin(angle)};
}

double Harmonics(double frequency, std::initializer_list<double> gains, double t) {
    double sum = 0.0;
    int n = 1;
    for (double gain : gains)
        sum += gain * std::sin(kTwoPi * frequency * n++ * t);
    return sum;
}

// A tone held for the whole loop, its loudness breathing slowly.
void AddHeld(Clip& clip, double frequency, std::initializer_list<double> gains, double level, double breaths,
             double pan) {
    const double f = Whole(frequency);
    const auto [left, right] = Pan(pan);
    for (std::size_t i = 0; i < clip.Frames(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The frequency doubles as the phase of the breathing, so tones breathe out of step.
        const double s = level * (0.55 + 0.45 * Slow(t, breaths, frequency)) * Harmonics(f, gains, t);
        clip.At(i, 0) += static_cast<float>(left * s);
        clip.At(i, 1) += static_cast<float>(right * s);
    }
}

// A note that may run past the end of the loop: the rest of it sounds at the loop's start.
template <typename Shape>
void AddNote(Clip& clip, double start, double length, double frequency, std::initializer_list<double> gains,
             double level, double pan, Shape&& shape) {
    const std::size_t frames = clip.Frames();
    const std::size_t first = clip.FrameAt(start);
    const auto [left, right] = Pan(pan);
    for (std::size_t i = 0; i < clip.FrameAt(length); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double amplitude = level * shape(t);
        const std::size_t f = (first + i) % frames;
        clip.At(f, 0) +=
            static_cast<float>(amplitude * left * Harmonics(frequency * (1 - kDetune), gains, t));
        clip.At(f, 1) +=
            static_cast<float>(amplitude * right * Harmonics(frequency * (1 + kDetune), gains, t));
    }
}

// Wind over open ground: noise through a band that drifts up and down, different in each ear.
void AddWind(Clip& clip, Random& random, double low, double high, double level) {
    const std::size_t frames = clip.Frames();
    std::vector<float> noise(frames);
    for (int c = 0; c < 2; ++c) {
        for (float& n : noise)
            n = static_cast<float>(random.Signed());
        const double phase = random.Between(0.0, kTwoPi);
        Biquad band(Kind::BandPass, kRate, low, 1.5);
        // Twice round: the second time the filter goes on from where the loop ends, so the join is seamless.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kRate;
                if (i % 32 == 0) band.Tune(low * std::pow(high / low, Slow(t, 3, phase)), 1.5);
                const float y = band.Process(noise[i]);
                if (pass == 1)
                    clip.At(i, c) += static_cast<float>(level * (0.4 + 0.6 * Slow(t, 2, 2 * phase)) * y);
            }
    }
}

}  // namespace

Clip AmbientDrone() {
    Clip clip = Loop();
    Random random(101);
    // D and a second D a tenth of a hertz away: the two beat slowly against each other.
    AddHeld(clip, 73.42, {1.0, 0.5, 0.3, 0.18, 0.1, 0.06}, 0.30, 1, -0.3);
    AddHeld(clip, 73.52, {1.0, 0.5, 0.3, 0.18, 0.1, 0.06}, 0.25, 2, 0.3);
    AddHeld(clip, 110.0, {1.0, 0.4, 0.2, 0.1}, 0.16, 3, 0.1);
    AddHeld(clip, 146.83, {1.0, 0.3, 0.1}, 0.08, 5, -0.1);
    AddWind(clip, random, 250, 1100, 0.5);
    // Wires singing far off.
    const auto sing = [](double t) { return Envelope::Swell(t, 5.0, 2.0, 5.0); };
    AddNote(clip, 3.0, 12.0, 440.0, {1.0, 0.15}, 0.035, -0.5, sing);
    AddNote(clip, 16.0, 12.0, 587.33, {1.0, 0.15}, 0.03, 0.5, sing);
    AddNote(clip, 26.0, 12.0, 523.25, {1.0, 0.15}, 0.025, 0.0, sing);
    Reverb(kRate, 0.85, 0.5).ApplyToLoop(clip, 0.4f);
    return clip;
}

Clip AmbientPad() {
    Clip clip = Loop();
    Random random(211);
    // A minor, F, C, E minor: eight seconds each, every chord swelling in under the end of the last.
    const std::vector<std::vector<double>> chords = {{110.0, 164.81, 261.63, 329.63},
                                                     {87.31, 130.81, 220.0, 261.63},
                                                     {130.81, 196.0, 261.63, 329.63},
                                                     {82.41, 123.47, 196.0, 246.94}};
    const auto swell = [](double t) { return Envelope::Swell(t, 3.0, 5.0, 4.0); };
    for (std::size_t c = 0; c < chords.size(); ++c)
        for (std::size_t v = 0; v < chords[c].size(); ++v) {
            const double start = std::fmod(8.0 * static_cast<double>(c) - 1.0 + kLoop, kLoop);
            const double pan = -0.6 + 0.4 * static_cast<double>(v);
            AddNote(clip, start, 12.0, chords[c][v], {1.0, 0.45, 0.2, 0.1, 0.05}, 0.1, pan, swell);
        }
    AddHeld(clip, 55.0, {1.0, 0.2}, 0.12, 1, 0.0);
    // Now and then a soft high bell from the pentatonic scale of A minor.
    const std::vector<double> scale = {440.0, 523.25, 587.33, 659.26, 783.99};
    const auto bell = [](double t) { return Envelope::Strike(t, 0.03, 1.2); };
    for (int n = 0; n < 12; ++n) {
        const double start = random.Between(0.0, kLoop);
        const double note =
            scale[static_cast<std::size_t>(random.Uniform() * static_cast<double>(scale.size()))];
        AddNote(clip, start, 6.0, note, {1.0, 0.2, 0.08}, 0.04, random.Signed(), bell);
    }
    AddWind(clip, random, 400, 900, 0.12);
    Reverb(kRate, 0.9, 0.4).ApplyToLoop(clip, 0.5f);
    return clip;
}

}  // namespace synth::music
