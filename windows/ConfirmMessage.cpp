#include "windows/ConfirmMessage.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "state/PlayerData.h"

namespace {
const engine::ClassRegistrar<ConfirmMessage> registrar("ConfirmMessage");

void SetIfThere(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

ConfirmMessage* ConfirmMessage::Ask(engine::Engine& engine, const std::string& title, const std::string& text,
                                    std::function<void()> onYes) {
    Message* opened = OpenNamed(engine, "ConfirmWindow");
    auto* window = dynamic_cast<ConfirmMessage*>(opened);
    if (!window) {
        if (opened) opened->CloseMessage();
        return nullptr;
    }
    const bool russian = PlayerData::data.language == "RUS";
    SetIfThere(window->nameText, title);
    SetIfThere(window->descText, text);
    SetIfThere(window->yesText, russian ? "Да" : "Yes");
    SetIfThere(window->noText, russian ? "Нет" : "No");
    window->onYes_ = std::move(onYes);
    return window;
}

void ConfirmMessage::Yes() {
    // Taken out first: the action may close windows, this one among them, and runs only once.
    auto action = std::move(onYes_);
    onYes_ = nullptr;
    CloseMessage();
    if (action) action();
}

void ConfirmMessage::No() {
    onYes_ = nullptr;
    CloseMessage();
}

void ConfirmMessage::Describe(engine::ClassDescription<ConfirmMessage>& d) {
    d.Inherit<Message>();
    d.Field("yesButton", &ConfirmMessage::yesButton);
    d.Field("noButton", &ConfirmMessage::noButton);
    d.Field("yesText", &ConfirmMessage::yesText);
    d.Field("noText", &ConfirmMessage::noText);
    d.Operation("Yes", &ConfirmMessage::Yes);
    d.Operation("No", &ConfirmMessage::No);
}
