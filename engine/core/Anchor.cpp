/*
 * Turns an anchor name from a scene file into its rule for each axis by searching a fixed table
 * for the exact spelling.
 */
#include "engine/core/Anchor.h"

#include <array>
#include <utility>

namespace engine {

std::optional<Anchor> Anchor::Parse(std::string_view name) {
    using A = Axis;
    // Each pair gives the horizontal rule first, then the vertical one: StretchTop spans the width
    // and keeps its distance to the top.
    static constexpr std::array<std::pair<std::string_view, Anchor>, 16> kNames = {{
        {"Center", {A::Middle, A::Middle}},
        {"Top", {A::Middle, A::Start}},
        {"Bottom", {A::Middle, A::End}},
        {"Left", {A::Start, A::Middle}},
        {"Right", {A::End, A::Middle}},
        {"TopLeft", {A::Start, A::Start}},
        {"TopRight", {A::End, A::Start}},
        {"BottomLeft", {A::Start, A::End}},
        {"BottomRight", {A::End, A::End}},
        {"Stretch", {A::Stretch, A::Stretch}},
        {"StretchTop", {A::Stretch, A::Start}},
        {"StretchBottom", {A::Stretch, A::End}},
        {"StretchMiddle", {A::Stretch, A::Middle}},
        {"StretchLeft", {A::Start, A::Stretch}},
        {"StretchRight", {A::End, A::Stretch}},
        {"StretchCenter", {A::Middle, A::Stretch}},
    }};
    for (const auto& [n, anchor] : kNames)
        if (n == name) return anchor;
    // Not the default Center, so that a caller can tell a misspelt name from a chosen one.
    return std::nullopt;
}

}  // namespace engine
