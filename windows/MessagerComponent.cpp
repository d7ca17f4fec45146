/*
 * Shows a fixed notice in the player's language through the window factory. The factory is found
 * once at start and kept in a reference; the language is read again at each call, so a switch made
 * between two presses takes effect on the second.
 */
#include "windows/MessagerComponent.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<MessagerComponent> registrar("MessagerComponent");
}

void MessagerComponent::OnStart() {
    // A missing factory is only logged here; the component stays usable and the show call tests
    // the reference again.
    messager = engine::Ref<Messager>(Messager::Find(GetEngine()));
    if (!messager) engine::Log::Write(DisplayText() + ": no window factory tagged \"Messager\" in the scene");
}

void MessagerComponent::SendStandartMessage() {
    if (!messager) {
        engine::Log::Write(DisplayText() +
                           ": no window factory (not started yet, or none in the scene), notice not shown");
        return;
    }
    const std::string& language = PlayerData::data.language;
    if (PlayerData::Data::IsRussian(language)) messager->SendStandartMessage(nameRus, descRus);
    if (language == "ENG") messager->SendStandartMessage(nameEng, descEng);
}

void MessagerComponent::Describe(engine::ClassDescription<MessagerComponent>& d) {
    d.Field("nameRus", &MessagerComponent::nameRus);
    d.Field("nameEng", &MessagerComponent::nameEng);
    d.Field("descRus", &MessagerComponent::descRus);
    d.Field("descEng", &MessagerComponent::descEng);
    // A scene control calls the operation by this string, so renaming it breaks the scenes that
    // use it.
    d.Operation("SendStandartMessage", &MessagerComponent::SendStandartMessage);
}
