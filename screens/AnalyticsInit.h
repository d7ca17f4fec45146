#pragma once
// Starts analytics when its screen starts: once the service's check has finished, whatever it found,
// collection is switched on and the label shows the service's two event names.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Label.h"

class AnalyticsInit : public engine::Component {
public:
    engine::Ref<engine::Label> text;

    void OnStart() override;

    static void Describe(engine::ClassDescription<AnalyticsInit>& d);
};
