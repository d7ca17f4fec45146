#pragma once
// A long press on a bag slot: the split question for the stack it holds (the same as the window's
// "Разделить"), a short message once done. A long press on anything else opens its window, as a tap
// would. The slot's press is then no drag. The scene binds it to the slot's long press:
//     "onLongPress": [{"target": ".", "component": "SlotSplit", "call": "Ask"}]
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class SlotSplit : public engine::Component {
public:
    void Ask();

    static void Describe(engine::ClassDescription<SlotSplit>& d);
};
