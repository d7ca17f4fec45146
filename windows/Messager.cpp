#include "windows/Messager.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "items/Ammo.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Consumables.h"
#include "items/Head.h"
#include "items/ItemMain.h"
#include "items/Stuff.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/AmmoMessage.h"
#include "windows/BackpackMessage.h"
#include "windows/BodyMessage.h"
#include "windows/ConsumablesMessage.h"
#include "windows/HeadMessage.h"
#include "windows/Message.h"
#include "windows/StuffMessage.h"
#include "windows/TradeMessage.h"
#include "windows/WeaponOneMessage.h"
#include "windows/WeaponTwoMessage.h"

namespace {
const engine::ClassRegistrar<Messager> registrar("Messager");

void SetText(const engine::Ref<engine::Label>& label, const std::string& text, const Message& window,
             const char* field) {
    if (label)
        label->SetText(text);
    else
        engine::Log::Write(window.DisplayText() + ": the window has no " + field + " label");
}

// Shows the button of this trade and hides the other one; the press acts on the item while it exists,
// and afterwards only closes the window.
void BindTrade(TradeMessage& window, const engine::Ref<engine::Button>& shown,
               const engine::Ref<engine::Button>& hidden, ItemMain& item, void (ItemMain::*trade)()) {
    if (hidden) hidden->Owner().SetActive(false);
    if (shown) shown->Owner().SetActive(true);
    window.Bind(shown, "button for this trade", item, trade);
}

std::string Caption(const char* rus, const char* eng, int price) {
    return (PlayerData::data.language == "RUS" ? rus : eng) + std::to_string(price) + "₽)";
}

// The weapon in hand gets a shown reload button bound to it; any other keeps the template's hidden one.
template <class Weapon, class Window>
void OfferReload(Window& window, Weapon& weapon, const engine::Ref<Weapon>& worn) {
    if (worn != &weapon) return;
    if (window.reloadButton) window.reloadButton->Owner().SetActive(true);
    window.Bind(window.reloadButton, "reloadButton", weapon, &Weapon::ReloadWeapon);
}
}  // namespace

Message* Messager::OpenWindow(const engine::Ref<Message>& windowTemplate) {
    if (!windowTemplate) {
        engine::Log::Write(DisplayText() + ": the window template is not set, no window opened");
        return nullptr;
    }
    return &Message::OpenCopy(*windowTemplate, Owner().WorldPosition());
}

void Messager::SendStandartMessage(const std::string& messageName, const std::string& messageDescription) {
    SoundManager::PlaySound("art_beep1");
    Message* window = OpenWindow(message);
    if (!window) return;
    SetText(window->nameText, messageName, *window, "nameText");
    SetText(window->descText, messageDescription, *window, "descText");
}

TradeMessage* Messager::OpenTradeWindow(ItemMain& item) {
    Message* opened = OpenWindow(tradeMessage);
    if (!opened) return nullptr;
    auto* window = dynamic_cast<TradeMessage*>(opened);
    if (!window) {
        engine::Log::Write(DisplayText() + ": the trade template carries no TradeMessage, no window opened");
        opened->CloseMessage();
        return nullptr;
    }
    window->sprite = item.sprite;
    SetText(window->nameText, item.names, *window, "nameText");
    SetText(window->descText, item.description, *window, "descText");
    return window;
}

void Messager::SendTradeMessageBuy(ItemMain& item) {
    TradeMessage* window = OpenTradeWindow(item);
    if (!window) return;
    SetText(window->buyText, Caption("Купить(-", "Buy(-", item.buyPrice), *window, "buyText");
    BindTrade(*window, window->buyButton, window->sellButton, item, &ItemMain::BuyItem);
}

void Messager::SendTradeMessageSell(ItemMain& item) {
    TradeMessage* window = OpenTradeWindow(item);
    if (!window) return;
    SetText(window->sellText, Caption("Продать(+", "Sell(+", item.sellPrice), *window, "sellText");
    BindTrade(*window, window->sellButton, window->buyButton, item, &ItemMain::SellItem);
}

Messager* Messager::Find(engine::Engine& engine) {
    engine::SceneObject* tagged = engine.FindWithTag("Messager");
    return tagged ? tagged->GetComponent<Messager>() : nullptr;
}

template <class Window>
Window* Messager::OpenItemWindow(const engine::Ref<Window>& windowTemplate, const ItemMain& item) {
    auto* window = static_cast<Window*>(OpenWindow(windowTemplate));
    if (!window) return nullptr;
    window->sprite = item.sprite;
    SetText(window->nameText, item.names, *window, "nameText");
    SetText(window->descText, item.description, *window, "descText");
    SetText(window->qualityText, item.quality, *window, "qualityText");
    SetText(window->information,
            PlayerData::data.language == "RUS" ? item.informationRus : item.informationEng, *window,
            "information");
    return window;
}

void Messager::SendWeaponOneMessage(WeaponOne& weaponOne) {
    auto* window = OpenItemWindow(weaponOneMessage, weaponOne);
    if (!window) return;
    OfferReload(*window, weaponOne, PlayerData::data.weaponOne);
    window->Bind(window->useButton, "useButton", weaponOne, &WeaponOne::Use);
    window->Bind(window->repairButton, "repairButton", weaponOne, &WeaponOne::Repair);
    window->Bind(window->deletButton, "deletButton", weaponOne, &WeaponOne::Delete);
}

void Messager::SendWeaponTwoMessage(WeaponTwo& weaponTwo) {
    auto* window = OpenItemWindow(weaponTwoMessage, weaponTwo);
    if (!window) return;
    OfferReload(*window, weaponTwo, PlayerData::data.weaponTwo);
    window->Bind(window->useButton, "useButton", weaponTwo, &WeaponTwo::Use);
    window->Bind(window->repairButton, "repairButton", weaponTwo, &WeaponTwo::Repair);
    window->Bind(window->deletButton, "deletButton", weaponTwo, &WeaponTwo::Delete);
}

void Messager::SendHeadMessage(Head& head) {
    auto* window = OpenItemWindow(headMessage, head);
    if (!window) return;
    window->Bind(window->useButton, "useButton", head, &Head::Use);
    window->Bind(window->repairButton, "repairButton", head, &Head::Repair);
    window->Bind(window->demountButton, "demountButton", head, &Head::Demount);
}

void Messager::SendBodyMessage(Body& body) {
    auto* window = OpenItemWindow(bodyMessage, body);
    if (!window) return;
    window->Bind(window->useButton, "useButton", body, &Body::Use);
    window->Bind(window->repairButton, "repairButton", body, &Body::Repair);
    window->Bind(window->demountButton, "demountButton", body, &Body::Demount);
}

void Messager::SendBackpackMessage(Backpack& backpack) {
    auto* window = OpenItemWindow(backpackMessage, backpack);
    if (!window) return;
    window->Bind(window->useButton, "useButton", backpack, &Backpack::Use);
    window->Bind(window->repairButton, "repairButton", backpack, &Backpack::Repair);
    window->Bind(window->demountButton, "demountButton", backpack, &Backpack::Demount);
}

void Messager::SendStuffMessage(Stuff& stuff) {
    auto* window = OpenItemWindow(stuffMessage, stuff);
    if (!window) return;
    window->Bind(window->demountButton, "demountButton", stuff, &Stuff::Demount);
}

void Messager::SendConsumablesMessage(Consumables& consumables) {
    auto* window = OpenItemWindow(consumablesMessage, consumables);
    if (!window) return;
    window->Bind(window->useButton, "useButton", consumables, &Consumables::Use);
    window->Bind(window->deletButton, "deletButton", consumables, &Consumables::Delete);
}

void Messager::SendAmmoMessage(Ammo& ammo) {
    auto* window = OpenItemWindow(ammoMessage, ammo);
    if (!window) return;
    window->Bind(window->deletButton, "deletButton", ammo, &Ammo::Delete);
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
