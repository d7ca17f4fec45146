#include "windows/Messager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/services/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "sound/SoundManager.h"
#include "windows/Message.h"

namespace {
const engine::ClassRegistrar<Messager> registrar("Messager");

void SetText(const engine::Ref<engine::Label>& label, const std::string& text, const Message& window,
             const char* field) {
    if (label)
        label->SetText(text);
    else
        engine::Log::Write(window.DisplayText() + ": the window has no " + field + " label");
}
}  // namespace

Message* Messager::OpenWindow(const engine::Ref<Message>& windowTemplate) {
    if (!windowTemplate) {
        engine::Log::Write(DisplayText() + ": the window template is not set, no window opened");
        return nullptr;
    }
    engine::Engine& engine = GetEngine();
    Message& window = engine.CopyComponent(*windowTemplate);
    window.Owner().localPosition = Owner().WorldPosition();
    auto* canvas = window.Owner().GetComponent<engine::Canvas>();
    engine::Camera* camera = engine::Camera::Main(engine);
    if (canvas && camera)
        canvas->camera = engine::Ref<engine::Camera>(*camera);
    else if (canvas)
        engine::Log::Write(DisplayText() + ": no camera tagged \"MainCamera\", " + window.DisplayText() +
                           " draws without one");
    return &window;
}

void Messager::SendStandartMessage(const std::string& messageName, const std::string& messageDescription) {
    SoundManager::PlaySound("art_beep1");
    Message* window = OpenWindow(message);
    if (!window) return;
    SetText(window->nameText, messageName, *window, "nameText");
    SetText(window->descText, messageDescription, *window, "descText");
}

void Messager::Describe(engine::ClassDescription<Messager>& d) {
    d.Field("message", &Messager::message);
    d.Field("tradeMessage", &Messager::tradeMessage);
    d.Field("weaponOneMessage", &Messager::weaponOneMessage);
    d.Field("weaponTwoMessage", &Messager::weaponTwoMessage);
    d.Field("headMessage", &Messager::headMessage);
    d.Field("bodyMessage", &Messager::bodyMessage);
    d.Field("backpackMessage", &Messager::backpackMessage);
    d.Field("stuffMessage", &Messager::stuffMessage);
    d.Field("consumablesMessage", &Messager::consumablesMessage);
    d.Field("ammoMessage", &Messager::ammoMessage);
}
