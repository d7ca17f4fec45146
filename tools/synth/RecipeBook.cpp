#include "tools/synth/RecipeBook.h"

#include <array>

#include "tools/synth/MusicRecipes.h"
#include "tools/synth/SoundRecipes.h"

namespace synth {

namespace {

// Interface sounds sit a little lower than the game's own noises; music lower still, it plays all the time.
constexpr std::array<RecipeBook::Recipe, 13> kRecipes = {{
    {"click", sounds::Click, -9.0, false},
    {"beep", sounds::Beep, -10.0, false},
    {"cash-register", sounds::CashRegister, -8.0, false},
    {"thud", sounds::Thud, -6.0, false},
    {"soft-drop", sounds::SoftDrop, -8.0, false},
    {"auto-burst", sounds::AutoBurst, -6.0, false},
    {"pistol-shot", sounds::PistolShot, -6.0, false},
    {"reload", sounds::Reload, -7.0, false},
    {"munch", sounds::Munch, -7.0, false},
    {"gulp", sounds::Gulp, -7.0, false},
    {"bandage", sounds::Bandage, -7.0, false},
    {"ambient-drone", music::AmbientDrone, -8.0, true},
    {"ambient-pad", music::AmbientPad, -8.0, true},
}};

}  // namespace

const RecipeBook::Recipe* RecipeBook::Find(std::string_view name) {
    for (const Recipe& recipe : kRecipes)
        if (recipe.name == name) return &recipe;
    return nullptr;
}

Clip RecipeBook::Render(const Recipe& recipe) {
    Clip clip = recipe.render();
    if (!recipe.loop) clip.FadeEdges(0.001, 0.03);
    clip.NormalizeTo(recipe.peakDb);
    return clip;
}

}  // namespace synth
