#include "tools/synth/RecipeBook.h"

#include <array>

#include "tools/synth/MusicRecipes.h"
#include "tools/synth/SoundRecipes.h"

namespace synth {

namespace {

using Kind = RecipeBook::Kind;

constexpr std::array<RecipeBook::Recipe, 13> kRecipes = {{
    {"click", sounds::Click, Kind::Interface, false},
    {"beep", sounds::Beep, Kind::Interface, false},
    {"cash-register", sounds::CashRegister, Kind::Interface, false},
    {"thud", sounds::Thud, Kind::Item, false},
    {"soft-drop", sounds::SoftDrop, Kind::Item, false},
    {"reload", sounds::Reload, Kind::Item, false},
    {"munch", sounds::Munch, Kind::Item, false},
    {"gulp", sounds::Gulp, Kind::Item, false},
    {"bandage", sounds::Bandage, Kind::Item, false},
    {"auto-burst", sounds::AutoBurst, Kind::Weapon, false},
    {"pistol-shot", sounds::PistolShot, Kind::Weapon, false},
    {"ambient-drone", music::AmbientDrone, Kind::Music, true},
    {"ambient-pad", music::AmbientPad, Kind::Music, true},
}};

}  // namespace

const RecipeBook::Recipe* RecipeBook::Find(std::string_view name) {
    for (const Recipe& recipe : kRecipes)
        if (recipe.name == name) return &recipe;
    return nullptr;
}

double RecipeBook::LoudnessDb(Kind kind) {
    switch (kind) {
        case Kind::Interface:
            return -21;
        case Kind::Item:
            return -20;
        case Kind::Weapon:
            return -19;
        case Kind::Music:
            return -23.5;
    }
    return -21;
}

Clip RecipeBook::Render(const Recipe& recipe) {
    Clip clip = recipe.render();
    if (!recipe.loop) {
        // A press or a shot is heard at once: no silent lead-in, and a fade of a millisecond in.
        clip.TrimLeadingSilence(kSilenceDb - 10);
        clip.FadeEdges(0.001, 0.03);
    }
    // Level, round off the peaks that would go past the ceiling, and level again: twice is close enough.
    const double target = LoudnessDb(recipe.kind);
    for (int pass = 0; pass < 2; ++pass) {
        clip.ApplyGainDb(target - clip.LoudestRmsDb(clip.Seconds()));
        clip.LimitPeaks(kCeilingDb);
    }
    return clip;
}

}  // namespace synth
