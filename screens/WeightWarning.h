#pragma once
// Shows the carried weight on its label in the `warning` colour while the hero carries more than the
// limit, and in the label's own colour otherwise: the number alone reads as fine at a glance.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class WeightWarning : public engine::Component {
public:
    engine::Color warning;

    void OnCreate() override;
    void OnFrame() override;

    static void Describe(engine::ClassDescription<WeightWarning>& d);

private:
    engine::Color own_;
};
