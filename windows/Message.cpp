#include "windows/Message.h"

#include <cstdint>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"

namespace {
const engine::ClassRegistrar<Message> registrar("Message");

constexpr int kFirstOrder = 50;
}  // namespace

int Message::orderCounter = kFirstOrder;

void Message::OnCreate() {
    auto* canvas = Owner().GetComponent<engine::Canvas>();
    if (!canvas) {
        engine::Log::Write(DisplayText() + ": the window has no canvas, its sorting order is left as it is");
        return;
    }
    canvas->sortingOrder = orderCounter;
    // Two's-complement step: the largest value wraps to the smallest, which the floor lifts to 50.
    orderCounter = static_cast<int>(static_cast<std::uint32_t>(orderCounter) + 1u);
    if (orderCounter < kFirstOrder) orderCounter = kFirstOrder;
}

void Message::CloseMessage() {
    GetEngine().Destroy(Owner());
}

void Message::Describe(engine::ClassDescription<Message>& d) {
    d.Field("nameText", &Message::nameText);
    d.Field("descText", &Message::descText);
    d.Field("qualityText", &Message::qualityText);
    d.Field("information", &Message::information);
    d.Operation("CloseMessage", &Message::CloseMessage);
}
