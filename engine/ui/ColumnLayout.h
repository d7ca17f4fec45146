#pragma once
// Stacks the object's active children from the top down and makes the object as tall as they are, so a
// window fits its text with no dead space. A child with a label is as tall as its text laid out in its
// width (LaidOutHeight); a label with no text takes no room at all; other children keep their height.
// The last `lastRow` children that take room share one row (buttons side by side, each at its own x).
// Runs after every frame's scripts, so texts set this frame are fitted before they are drawn.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Label;
class SceneObject;

class ColumnLayout : public Component {
public:
    float paddingTop = 0;
    float paddingBottom = 0;
    float spacing = 0;
    int lastRow = 1;

    void OnAfterFrame() override { Arrange(); }
    void Arrange();

    // The height of the label's text laid out in its rectangle's width (unwrapped when it does not wrap).
    static float LaidOutHeight(const Label& label);
    // The same at another font size, for a window choosing the size its text fits at.
    static float LaidOutHeight(const Label& label, float fontSize);

    static void Describe(ClassDescription<ColumnLayout>& d);

private:
    // What each label child was last laid out from, and the height it gave: a window's texts seldom
    // change, and the screen may hold a thousand windows, each arranged every frame.
    struct Measured {
        const Label* label = nullptr;
        std::string text;
        float fontSize = 0;
        float width = 0;
        bool wrap = false;
        bool visible = false;
        float height = 0;
    };
    float HeightOf(const Label& label, std::size_t index);

    std::vector<Measured> measured_;
    std::vector<SceneObject*> shown_;  // kept between frames, so arranging allocates nothing
};

}  // namespace engine
