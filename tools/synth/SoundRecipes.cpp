#include "tools/synth/SoundRecipes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "tools/synth/Biquad.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Random.h"
#include "tools/synth/RecipeBook.h"
#include "tools/synth/Reverb.h"

namespace synth::sounds {

namespace {

constexpr int kRate = RecipeBook::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
using Kind = Biquad::Kind;

Clip Mono(double seconds) {
    return Clip::OfSeconds(kRate, 1, seconds);
}

// Adds voice(t) to the clip from start for length seconds, t counting from start; stops at the clip's end.
template <typename Voice>
void Add(Clip& clip, double start, double length, Voice&& voice) {
    const std::size_t first = clip.FrameAt(start);
    const std::size_t last = std::min(clip.Frames(), clip.FrameAt(start + length));
    for (std::size_t f = first; f < last; ++f)
        clip.At(f, 0) += static_cast<float>(voice(static_cast<double>(f - first) / kRate));
}

struct Mode {
    double frequency;
    double decay;
    double gain;
};

// Struck resonances: two or three make a click or a clack, five in bell ratios a chime.
void AddStrike(Clip& clip, double start, std::initializer_list<Mode> modes, double level) {
    for (const Mode& m : modes)
        Add(clip, start, 8.0 * m.decay, [&](double t) {
            return level * m.gain * Envelope::Strike(t, 0.0005, m.decay) * std::sin(kTwoPi * m.frequency * t);
        });
}

void AddBell(Clip& clip, double start, double frequency, double level) {
    AddStrike(clip, start,
              {{frequency, 0.35, 1.0},
               {2.0 * frequency, 0.22, 0.35},
               {2.76 * frequency, 0.15, 0.25},
               {4.07 * frequency, 0.09, 0.12},
               {5.4 * frequency, 0.05, 0.06}},
              level);
}

// Filtered noise under a strike envelope: the body of shots, thumps, rattles and rustles.
void AddNoise(Clip& clip, double start, double attack, double decay, Biquad filter, double level,
              Random& random) {
    Add(clip, start, attack + 8.0 * decay, [&](double t) {
        return level * Envelope::Strike(t, attack, decay) *
               filter.Process(static_cast<float>(random.Signed()));
    });
}

// A sine whose pitch moves from one frequency toward another: thumps fall, gulps rise.
void AddGlide(Clip& clip, double start, double from, double to, double glide, double attack, double decay,
              double level) {
    double phase = 0.0;
    Add(clip, start, attack + 8.0 * decay, [&](double t) {
        phase += kTwoPi * (to + (from - to) * std::exp(-t / glide)) / kRate;
        return level * Envelope::Strike(t, attack, decay) * std::sin(phase);
    });
}

// A metal part snapping into place: a tick of noise and a handful of short, out-of-tune rings.
void AddClack(Clip& clip, double start, double pitch, double level, Random& random) {
    AddNoise(clip, start, 0.0003, 0.0015, Biquad(Kind::HighPass, kRate, 1.5 * pitch, 0.7), 0.8 * level,
             random);
    AddStrike(clip, start,
              {{pitch, 0.012, 1.0},
               {1.47 * pitch, 0.009, 0.7},
               {2.09 * pitch, 0.006, 0.5},
               {2.56 * pitch, 0.005, 0.4},
               {3.13 * pitch, 0.003, 0.3}},
              0.5 * level);
}

struct Shot {
    double crack;  // cut-off of the crack: higher is sharper
    double body;   // where the blast's thump ends up, in Hz
    double level;
};

// A crack of darkened noise, a mid-range bark, a falling thump and a low rumble after it.
void AddShot(Clip& clip, double start, const Shot& shot, Random& random) {
    AddNoise(clip, start, 0.0008, 0.010, Biquad(Kind::LowPass, kRate, shot.crack, 0.7), shot.level, random);
    AddNoise(clip, start, 0.002, 0.03, Biquad(Kind::BandPass, kRate, 0.3 * shot.crack, 0.8), 0.8 * shot.level,
             random);
    AddGlide(clip, start, 2.5 * shot.body, shot.body, 0.02, 0.001, 0.05, 0.5 * shot.level);
    AddNoise(clip, start + 0.005, 0.01, 0.12, Biquad(Kind::LowPass, kRate, 450, 0.7), 0.8 * shot.level,
             random);
}

// Shots are heard outdoors among ruins: a short, dark room.
void AddRuins(Clip& clip) {
    Reverb(kRate, 0.45, 0.7).ApplyTo(clip, 0.35f);
}

}  // namespace

Clip Click() {
    Clip clip = Mono(0.06);
    Random random(11);
    AddStrike(clip, 0.001, {{1900, 0.006, 1.0}, {3100, 0.003, 0.5}}, 1.0);
    AddNoise(clip, 0.001, 0.0004, 0.0015, Biquad(Kind::LowPass, kRate, 4500, 0.7), 0.6, random);
    return clip;
}

Clip Beep() {
    Clip clip = Mono(0.18);
    Add(clip, 0.005, 0.16, [](double t) {
        const double tone = std::sin(kTwoPi * 1046.5 * t) + 0.12 * std::sin(kTwoPi * 2093.0 * t);
        return Envelope::Swell(t, 0.006, 0.1, 0.04) * tone;
    });
    return clip;
}

Clip CashRegister() {
    Clip clip = Mono(1.6);
    Random random(23);
    AddStrike(clip, 0.0, {{2300, 0.004, 1.0}, {3700, 0.0025, 0.6}}, 0.5);                       // the key
    AddNoise(clip, 0.012, 0.003, 0.03, Biquad(Kind::BandPass, kRate, 1400, 1.0), 0.5, random);  // the drawer
    AddStrike(clip, 0.05, {{1700, 0.005, 1.0}, {2650, 0.003, 0.5}}, 0.45);
    AddBell(clip, 0.09, 1568.0, 1.0);
    AddBell(clip, 0.2, 2093.0, 0.7);
    return clip;
}

Clip Thud() {
    Clip clip = Mono(0.45);
    Random random(31);
    AddGlide(clip, 0.0, 140, 48, 0.05, 0.003, 0.09, 1.0);
    AddNoise(clip, 0.0, 0.002, 0.025, Biquad(Kind::LowPass, kRate, 400, 0.7), 1.2, random);
    return clip;
}

Clip SoftDrop() {
    Clip clip = Mono(0.4);
    Random random(37);
    AddNoise(clip, 0.0, 0.01, 0.03, Biquad(Kind::BandPass, kRate, 2600, 1.2), 0.25, random);  // cloth
    AddGlide(clip, 0.01, 110, 62, 0.04, 0.004, 0.05, 0.7);
    AddNoise(clip, 0.01, 0.003, 0.03, Biquad(Kind::LowPass, kRate, 800, 0.7), 1.0, random);
    AddGlide(clip, 0.13, 100, 70, 0.03, 0.004, 0.03, 0.25);  // a small bounce
    return clip;
}

Clip AutoBurst() {
    Clip clip = Mono(1.0);
    Random random(41);
    for (int i = 0; i < 4; ++i) {
        const double start = 0.01 + 0.095 * i + random.Between(-0.003, 0.003);
        AddShot(clip, start, {random.Between(3000, 3400), 70, 1.0 - 0.05 * i}, random);
    }
    AddRuins(clip);
    return clip;
}

Clip PistolShot() {
    Clip clip = Mono(0.7);
    Random random(43);
    AddShot(clip, 0.01, {4200, 90, 1.0}, random);
    AddRuins(clip);
    return clip;
}

Clip Reload() {
    Clip clip = Mono(1.35);
    Random random(47);
    AddClack(clip, 0.02, 1900, 0.6, random);                                                   // catch
    AddNoise(clip, 0.06, 0.02, 0.04, Biquad(Kind::BandPass, kRate, 1800, 1.5), 0.35, random);  // out
    AddNoise(clip, 0.50, 0.03, 0.03, Biquad(Kind::BandPass, kRate, 1500, 1.5), 0.3, random);   // in
    AddClack(clip, 0.58, 1100, 1.0, random);                                                   // seated
    AddGlide(clip, 0.58, 200, 120, 0.02, 0.001, 0.02, 0.3);
    AddClack(clip, 0.9, 2600, 0.6, random);  // bolt back
    AddNoise(clip, 0.9, 0.01, 0.05, Biquad(Kind::BandPass, kRate, 2500, 2.0), 0.3, random);
    AddClack(clip, 1.05, 1400, 1.0, random);  // bolt home
    AddGlide(clip, 1.05, 220, 130, 0.02, 0.001, 0.02, 0.3);
    return clip;
}

Clip Munch() {
    Clip clip = Mono(1.4);
    Random random(53);
    for (double bite : {0.02, 0.45, 0.88}) {
        Biquad crunch(Kind::BandPass, kRate, random.Between(1600, 2400), 1.2);
        Biquad soften(Kind::LowPass, kRate, 5000, 0.7);
        // Sparse crackle in a swelling envelope: something dry breaking between the teeth.
        Add(clip, bite, 0.3, [&](double t) {
            const double envelope = Envelope::Swell(t, 0.02, 0.08, 0.18);
            const double grain = random.Uniform() < 0.03 * envelope ? random.Signed() : 0.0;
            return envelope *
                   soften.Process(crunch.Process(static_cast<float>(grain + 0.03 * random.Signed())));
        });
        AddGlide(clip, bite, 180, 110, 0.05, 0.01, 0.05, 0.25);  // the jaw
    }
    return clip;
}

Clip Gulp() {
    Clip clip = Mono(0.8);
    Random random(59);
    // Each gulp: the throat, then a bubble rising fast and a smaller one after it.
    for (double gulp : {0.05, 0.45}) {
        AddNoise(clip, gulp, 0.008, 0.03, Biquad(Kind::LowPass, kRate, 300, 0.7), 0.7, random);
        AddGlide(clip, gulp + 0.01, 280, 750, 0.025, 0.003, 0.02, 0.8);
        AddGlide(clip, gulp + 0.07, 400, 1000, 0.02, 0.003, 0.015, 0.4);
    }
    return clip;
}

Clip Bandage() {
    Clip clip = Mono(1.2);
    Random random(61);
    // The zip of the pouch: teeth that come faster as the pull speeds up.
    for (double t = 0.02; t < 0.4; t += 1.0 / (40.0 + 175.0 * t)) {
        const double level = 0.3 + 0.7 * (t / 0.4);
        AddNoise(clip, t, 0.0003, 0.0012, Biquad(Kind::BandPass, kRate, 3300, 2.0), 0.6 * level, random);
        AddStrike(clip, t, {{random.Between(2000, 2800), 0.002, 1.0}}, 0.15 * level);
    }
    // Then the dressing unrolled: airy noise that wavers in loudness.
    Biquad rustle(Kind::BandPass, kRate, 2800, 0.7);
    Biquad waver(Kind::LowPass, kRate, 18, 0.7);
    Biquad soften(Kind::LowPass, kRate, 7000, 0.7);
    Add(clip, 0.48, 0.65, [&](double t) {
        const double loudness =
            std::min(1.0, 20.0 * std::abs(waver.Process(static_cast<float>(random.Signed()))));
        return 0.5 * Envelope::Swell(t, 0.1, 0.3, 0.25) * loudness *
               soften.Process(rustle.Process(static_cast<float>(random.Signed())));
    });
    return clip;
}

}  // namespace synth::sounds
