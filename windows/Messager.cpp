#include "windows/Messager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/services/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "items/ItemMain.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Message.h"
#include "windows/TradeMessage.h"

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
    if (!shown) {
        engine::Log::Write(window.DisplayText() + ": the trade window has no button for this trade");
        return;
    }
    shown->Owner().SetActive(true);
    shown->AddListener(
        [target = engine::Ref<ItemMain>(item), self = engine::Ref<TradeMessage>(window), trade] {
            if (target)
                (target.Get()->*trade)();
            else if (self)
                self->CloseMessage();
        });
}

std::string Caption(const char* rus, const char* eng, int price) {
    return (PlayerData::data.language == "RUS" ? rus : eng) + std::to_string(price) + "₽)";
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
