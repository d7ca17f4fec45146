#pragma once
// The colour markup of label texts: "<color=NAME>...</color>" with NAME a colour word (white, black,
// red, green, lime, blue, yellow, orange, grey, gray, cyan, magenta) or "#RRGGBB" / "#RRGGBBAA".
// Tags nest. Anything that is not a well-formed colour tag is ordinary text, and a missing "</color>"
// runs to the end, so a bad text still shows everything it holds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class TextMarkup {
public:
    // A stretch of text in one colour; line breaks stay inside the text.
    struct Run {
        std::string text;
        Color color;
    };

    // The runs of `text`, in order; text outside any tag takes `base`. Empty runs are left out.
    static std::vector<Run> Parse(std::string_view text, Color base);
    // The text with the markup removed.
    static std::string Plain(std::string_view text);
    // A colour word or "#RRGGBB[AA]"; nothing when it is neither.
    static std::optional<Color> ParseColor(std::string_view name);
};

}  // namespace engine
