#pragma once
// Where a UI rectangle holds on to its parent's rectangle when that grows past the size the scene was
// laid out for (a wider phone, a stretched bar). Per axis: it keeps its distance to the start edge (left
// or top), to the middle, or to the end edge, or it stretches with the parent. Positions in scene files
// stay those of the reference layout; the layout pass of the UI adds the shift.
//
// In scene files: "anchor": one of Center (the default), Top, Bottom, Left, Right, TopLeft, TopRight,
// BottomLeft, BottomRight, Stretch (both ways), StretchTop, StretchBottom, StretchMiddle (the whole
// width, at that height), StretchLeft, StretchRight, StretchCenter (the whole height, at that side).
#include <optional>
#include <string_view>

namespace engine {

struct Anchor {
    enum class Axis { Start, Middle, End, Stretch };
    Axis x = Axis::Middle;
    Axis y = Axis::Middle;

    static std::optional<Anchor> Parse(std::string_view name);

    friend bool operator==(const Anchor&, const Anchor&) = default;
};

}  // namespace engine
