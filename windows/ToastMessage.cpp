/*
 * Replaces the confirmation plate on screen with a new one and sets its removal by delay, so no
 * caller has to close it.
 */
#include "windows/ToastMessage.h"

#include <climits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace {
const engine::ClassRegistrar<ToastMessage> registrar("ToastMessage");
}

void ToastMessage::Show(engine::Engine& engine, const std::string& text) {
    // Gathered first and closed afterwards, so that closing cannot alter the list of roots during
    // the walk. It runs before the new plate opens, which would otherwise be found and closed too.
    std::vector<ToastMessage*> showing;
    for (const auto& root : engine.GetScene().Roots())
        if (auto* toast = root->IsCut() ? nullptr : root->GetComponent<ToastMessage>())
            showing.push_back(toast);
    for (ToastMessage* toast : showing)
        toast->CloseMessage();
    auto* toast = dynamic_cast<ToastMessage*>(OpenNamed(engine, "ToastWindow"));
    if (!toast) return;
    // Above any order a window takes, so a window opened while it shows does not hide it.
    if (auto* canvas = toast->Owner().GetComponent<engine::Canvas>()) canvas->sortingOrder = INT_MAX;
    if (toast->descText) toast->descText->SetText(text);
    // The delay comes from the opened copy, so the template can set its own.
    engine.Destroy(toast->Owner(), toast->seconds);
}

void ToastMessage::Describe(engine::ClassDescription<ToastMessage>& d) {
    d.Inherit<Message>();
    d.Field("seconds", &ToastMessage::seconds);
}
