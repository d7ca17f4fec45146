#pragma once
// The recipes that the sound manifest may name, and how each is finished. Every recipe belongs to a
// kind, and every sound is levelled over its whole length to its kind's loudness: the effects within a
// couple of decibels of each other (a purchase or a reload, which only a sound confirms, as loud as a
// shot), weapons a little above, the music under them all.
#include <string_view>

#include "tools/synth/Clip.h"

namespace synth {

class RecipeBook {
public:
    enum class Kind { Interface, Item, Weapon, Music };

    struct Recipe {
        std::string_view name;
        Clip (*render)();
        Kind kind;
        bool loop;  // a loop keeps its edges; a one-shot starts at once and is faded out
    };

    static constexpr int kSampleRate = 44100;
    // Quieter than this counts as silence before a sound starts (dBFS).
    static constexpr double kSilenceDb = -60;
    // No sample goes past this (dBFS).
    static constexpr double kCeilingDb = -1;

    // The recipe of this name, or null.
    static const Recipe* Find(std::string_view name);
    static Clip Render(const Recipe& recipe);

    // The loudness every sound of a kind is levelled to: dBFS RMS over its whole length.
    static double LoudnessDb(Kind kind);
};

}  // namespace synth
