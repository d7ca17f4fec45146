#pragma once
// The bar across the top of the main screen: health and radio battery bars, the four vital numbers and
// the game clock, rebuilt from the player record every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/RecordView.h"

class HeroTopInfo : public RecordView {
public:
    engine::Ref<engine::Bar> healthSlider;
    engine::Ref<engine::Bar> batterySlider;
    engine::Ref<engine::Image> batteryColor;  // the battery's look comes from the scene alone
    engine::Ref<engine::Label> healthText;
    engine::Ref<engine::Label> energyText;
    engine::Ref<engine::Label> hungryText;
    engine::Ref<engine::Label> thirstText;
    engine::Ref<engine::Label> currentTime;

    // The clock and the four numbers.
    void UpdateIndicators();

    void OnStart() override;
    void OnFrame() override;

    static void Describe(engine::ClassDescription<HeroTopInfo>& d);
};
