#pragma once
// The window factory: one in the scene, on the object tagged "Messager". Every pop-up window is a copy
// of one of its templates; it keeps no record of the windows it opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"

class ItemMain;
class Message;
class TradeMessage;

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

    // The trade windows: the item's picture, name and description, and one button with its caption and
    // price, bound to this very item. A press after the item is gone (sold, or the offer replaced) buys
    // or sells nothing and closes the window.
    void SendTradeMessageBuy(ItemMain& item);
    void SendTradeMessageSell(ItemMain& item);

    // The scene's factory, on the object tagged "Messager"; null when there is none.
    static Messager* Find(engine::Engine& engine);

    static void Describe(engine::ClassDescription<Messager>& d);

private:
    // The steps every window takes: a copy of the template at this factory's place, on top of the
    // scene, drawn through the main camera. Null (logged) when the template is not set.
    Message* OpenWindow(const engine::Ref<Message>& windowTemplate);
    // Both trade windows: the shared filling; null (logged) when the template is no trade window.
    TradeMessage* OpenTradeWindow(ItemMain& item);
};
