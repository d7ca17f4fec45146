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
class ItemMessage;
class WeaponOne;
class WeaponTwo;
class Head;
class Body;
class Backpack;
class Stuff;
class Consumables;
class Ammo;
class WeaponOneMessage;
class WeaponTwoMessage;
class HeadMessage;
class BodyMessage;
class BackpackMessage;
class StuffMessage;
class ConsumablesMessage;
class AmmoMessage;

class Messager : public engine::Component {
public:
    engine::Ref<Message> message;
    engine::Ref<Message> tradeMessage;
    engine::Ref<WeaponOneMessage> weaponOneMessage;
    engine::Ref<WeaponTwoMessage> weaponTwoMessage;
    engine::Ref<HeadMessage> headMessage;
    engine::Ref<BodyMessage> bodyMessage;
    engine::Ref<BackpackMessage> backpackMessage;
    engine::Ref<StuffMessage> stuffMessage;
    engine::Ref<ConsumablesMessage> consumablesMessage;
    engine::Ref<AmmoMessage> ammoMessage;

    // The notice: "art_beep1" first, then a copy of `message` with this title and text.
    void SendStandartMessage(const std::string& messageName, const std::string& messageDescription);

    // The trade windows: the item's picture, name and description, and one button with its caption and
    // price, bound to this very item. A press after the item is gone (sold, or the offer replaced) buys
    // or sells nothing and closes the window; a sale closes it once the item is sold.
    void SendTradeMessageBuy(ItemMain& item);
    void SendTradeMessageSell(ItemMain& item);

    // The scene's factory, on the object tagged "Messager"; null when there is none.
    static Messager* Find(engine::Engine& engine);

    // The detail windows: the item's picture, name, description, quality and information, with the
    // buttons bound to that very item. The caller has composed its description just before.
    void SendWeaponOneMessage(WeaponOne& weaponOne);
    void SendWeaponTwoMessage(WeaponTwo& weaponTwo);
    void SendHeadMessage(Head& head);
    void SendBodyMessage(Body& body);
    void SendBackpackMessage(Backpack& backpack);
    void SendStuffMessage(Stuff& stuff);
    void SendConsumablesMessage(Consumables& consumables);
    void SendAmmoMessage(Ammo& ammo);

    // The steps every window takes: a copy of the template at this factory's place, on top of the
    // scene, drawn through the main camera. Null (logged) when the template is not set. Windows of
    // other subsystems (the expeditions') open through it too.
    Message* OpenWindow(const engine::Ref<Message>& windowTemplate);

    static void Describe(engine::ClassDescription<Messager>& d);

private:
    // Both trade windows: the shared filling; null (logged) when the template is no trade window.
    TradeMessage* OpenTradeWindow(ItemMain& item);
    // A detail window filled with the item's texts and picture, and `show` (may be null) for its kind's
    // buttons; filled so again after each action. Null when it cannot open.
    template <class Window, class Item>
    Window* OpenItemWindow(const engine::Ref<Window>& windowTemplate, Item& item,
                           void (*show)(Window&, Item&));
};
