#pragma once
// The recipes that the sound manifest may name, and how each is finished. Every recipe belongs to a
// kind, and every sound of a kind is levelled to the same loudness (its loudest 50 ms; music over its
// whole length), so nothing of a kind sticks out: weapons loudest, interface sounds quietest.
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

    // The loudness every sound of a kind is levelled to (dBFS RMS), and over how long it is measured.
    static double LoudnessDb(Kind kind);
    static double LoudnessWindow(Kind kind);
};

}  // namespace synth
