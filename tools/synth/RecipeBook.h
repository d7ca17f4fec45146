#pragma once
// The recipes that the sound manifest may name, and how each is finished.
#include <string_view>

#include "tools/synth/Clip.h"

namespace synth {

class RecipeBook {
public:
    struct Recipe {
        std::string_view name;
        Clip (*render)();
        double peakDb;  // where the loudest sample ends up: moderate, and never clipping
        bool loop;      // a loop keeps its edges; a one-shot is faded in and out
    };

    // The recipe of this name, or null.
    static const Recipe* Find(std::string_view name);
    static Clip Render(const Recipe& recipe);
};

}  // namespace synth
