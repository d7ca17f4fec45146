#pragma once
// The window factory: one in the scene, on the object tagged "Messager". Every pop-up window is a copy
// of one of its templates; it keeps no record of the windows it opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"

class Message;

class Messager : public engine::Component {
public:
    engine::Ref<Message> message;
    engine::Ref<Message> tradeMessage;
    engine::Ref<Message> weaponOneMessage;
    engine::Ref<Message> weaponTwoMessage;
    engine::Ref<Message> headMessage;
    engine::Ref<Message> bodyMessage;
    engine::Ref<Message> backpackMessage;
    engine::Ref<Message> stuffMessage;
    engine::Ref<Message> consumablesMessage;
    engine::Ref<Message> ammoMessage;

    // The notice: "art_beep1" first, then a copy of `message` with this title and text.
    void SendStandartMessage(const std::string& messageName, const std::string& messageDescription);

    static void Describe(engine::ClassDescription<Messager>& d);

private:
    // The steps every window takes: a copy of the template at this factory's place, on top of the
    // scene, drawn through the main camera. Null (logged) when the template is not set.
    Message* OpenWindow(const engine::Ref<Message>& windowTemplate);
};
