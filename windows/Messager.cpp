/*
 * Opens and fills the windows for plain messages, trades and items. An item window is copied from
 * its template, given its sprite and texts, and then has its buttons bound through ItemActions.
 * Its `fill` step runs at opening and again from `refill` after an action, so everything that
 * follows changing state, such as which button is visible or the comparison with the worn item,
 * sits in the `show` callback. Button bindings stay outside that callback, because each one adds a
 * listener and a repeated binding would run the action twice. PlayerData supplies the language and
 * the worn items.
 */
#include "windows/Messager.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "inventory/RarityColour.h"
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
#include "windows/Comparison.h"
#include "windows/ConsumablesMessage.h"
#include "windows/EnglishLines.h"
#include "windows/HeadMessage.h"
#include "windows/ItemActions.h"
#include "windows/Message.h"
#include "windows/StuffMessage.h"
#include "windows/TradeMessage.h"
#include "windows/WeaponOneMessage.h"
#include "windows/WeaponTwoMessage.h"

namespace {
const engine::ClassRegistrar<Messager> registrar("Messager");

// A missing label is logged and skipped so that the rest of the window still gets filled; `field`
// serves only the log line.
void SetText(const engine::Ref<engine::Label>& label, const std::string& text, const Message& window,
             const char* field) {
    if (label)
        label->SetText(text);
    else
        engine::Log::Write(window.DisplayText() + ": the window has no " + field + " label");
}

// Shows the button of this trade and hides the other one.
void ShowTrade(const engine::Ref<engine::Button>& shown, const engine::Ref<engine::Button>& hidden) {
    // Both states are set explicitly, so the result does not depend on how the template left its
    // buttons.
    if (hidden) hidden->Owner().SetActive(false);
    if (shown) shown->Owner().SetActive(true);
}

std::string Caption(const char* rus, const char* eng, int price) {
    // The captions passed in leave their bracket open and it is closed here: "Sell(+" with 300
    // becomes "Sell(+300₽)".
    return (PlayerData::data.IsRussian() ? rus : eng) + std::to_string(price) + "₽)";
}

// The weapon in hand gets a shown reload button bound to it; any other keeps the template's hidden one.
template <class Weapon, class Window>
void OfferReload(Window& window, Weapon& weapon, const engine::Ref<Weapon>& worn) {
    // The comparison is by identity, so a second weapon of the same kind does not count as the one
    // in hand. Call this once for a window, as Reload adds a listener each time.
    if (worn != &weapon) return;
    if (window.reloadButton) window.reloadButton->Owner().SetActive(true);
    ItemActions::Reload(window, window.reloadButton, weapon);
}

// The item already worn in its place is offered to be taken off rather than put on again.
template <class Window, class Item>
void OfferUse(Window& window, const Item& item, const engine::Ref<Item>& worn) {
    // One flag drives both buttons, so a window that has both shows exactly one of them, and a
    // refill switches them when the worn item changes.
    const bool isWorn = worn == &item;
    if (window.useButton) window.useButton->Owner().SetActive(!isWorn);
    if (window.takeOffButton) window.takeOffButton->Owner().SetActive(isWorn);
}

// The split is offered for a stack of two or more in the bag, and goes once a split or a use leaves one.
template <class Window, class Item>
void OfferSplit(Window& window, Item& item) {
    // Decided anew at each fill, so the button also comes back when stacking raises a single unit
    // to two.
    if (window.splitButton) window.splitButton->Owner().SetActive(ItemActions::Splittable(item));
}

// The information, then how the item compares with the one worn in its place.
void AddComparison(Message& window, const ItemMain& item, const std::string& comparison) {
    // With nothing to compare, the information text already set by `fill` stays as it is.
    if (!window.information || comparison.empty()) return;
    const std::string& about = PlayerData::data.IsRussian() ? item.informationRus : item.informationEng;
    // The text is composed from the item's own information rather than added to the label,
    // otherwise each refill would append another comparison. An empty information leaves out the
    // line break too.
    window.information->SetText(about.empty() ? comparison : about + "\n" + comparison);
}

}  // namespace

Message* Messager::OpenWindow(const engine::Ref<Message>& windowTemplate) {
    if (!windowTemplate) {
        engine::Log::Write(DisplayText() + ": the window template is not set, no window opened");
        return nullptr;
    }
    // The window appears where this object stands. Callers get a pointer for filling it and must
    // not delete it; closing goes through CloseMessage.
    return &Message::OpenCopy(*windowTemplate, Owner().WorldPosition());
}

void Messager::SendStandartMessage(const std::string& messageName, const std::string& messageDescription) {
    // Played before the window is opened, so the sound is heard even when the template is not set.
    SoundManager::PlaySound("art_beep1");
    Message* window = OpenWindow(message);
    if (!window) return;
    SetText(window->nameText, messageName, *window, "nameText");
    SetText(window->descText, messageDescription, *window, "descText");
}

TradeMessage* Messager::OpenTradeWindow(ItemMain& item) {
    Message* opened = OpenWindow(tradeMessage);
    if (!opened) return nullptr;
    // OpenWindow returns the base type, so the kind is checked before the trade labels and buttons
    // are used.
    auto* window = dynamic_cast<TradeMessage*>(opened);
    if (!window) {
        engine::Log::Write(DisplayText() + ": the trade template carries no TradeMessage, no window opened");
        // The copy already exists at this point; without closing it an unfilled window would stay
        // open.
        opened->CloseMessage();
        return nullptr;
    }
    // Must be set before the first frame, when OnStart passes the sprite to the image.
    window->sprite = item.sprite;
    SetText(window->nameText, item.names, *window, "nameText");
    SetText(window->descText, item.description, *window, "descText");
    return window;
}

void Messager::SendTradeMessageBuy(ItemMain& item) {
    TradeMessage* window = OpenTradeWindow(item);
    if (!window) return;
    SetText(window->buyText, Caption("Купить(-", "Buy(-", item.buyPrice), *window, "buyText");
    ShowTrade(window->buyButton, window->sellButton);
    // No `refill` is set for buying: after a purchase the window closes if the item is gone, and
    // otherwise keeps its texts.
    ItemActions::Buy(*window, window->buyButton, item);
}

void Messager::SendTradeMessageSell(ItemMain& item) {
    TradeMessage* window = OpenTradeWindow(item);
    if (!window) return;
    // The opening caption shows the sell price the item arrives with; later ones show the price
    // computed in the refill below.
    SetText(window->sellText, Caption("Продать(+", "Sell(+", item.sellPrice), *window, "sellText");
    ShowTrade(window->sellButton, window->buyButton);
    ItemActions::Sell(*window, window->sellButton, item);
    // After part of a stack is sold: what is left, at its price.
    window->refill = [w = engine::Ref<TradeMessage>(*window), target = engine::Ref<ItemMain>(item)] {
        // The function is kept by the window and runs later, so both references are tested before
        // use.
        if (!w || !target) return;
        // The description is composed first because the label below reads it.
        target->ComposeDescription();
        // Follows the remaining units: at 200 each, selling 2 of 5 brings the price from 1000 down
        // to 600. It is stored in the item, not just shown.
        target->sellPrice = ItemActions::PriceOfStack(*target);
        SetText(w->descText, target->description, *w, "descText");
        SetText(w->sellText, Caption("Продать(+", "Sell(+", target->sellPrice), *w, "sellText");
    };
}

Messager* Messager::Find(engine::Engine& engine) {
    engine::SceneObject* tagged = engine.FindWithTag("Messager");
    // Null both when no object has the tag and when the tagged one carries no Messager, so callers
    // have to test the result.
    return tagged ? tagged->GetComponent<Messager>() : nullptr;
}

template <class Window, class Item>
Window* Messager::OpenItemWindow(const engine::Ref<Window>& windowTemplate, Item& item,
                                 void (*show)(Window&, Item&)) {
    // The template reference is already typed as Window and the copy is of the same kind, so no
    // runtime check is made as for trades; a null pointer passes through the cast unchanged.
    auto* window = static_cast<Window*>(OpenWindow(windowTemplate));
    if (!window) return nullptr;
    window->sprite = item.sprite;
    // Window and item are parameters rather than captures, so the opening and the later refill
    // share one routine, and the refill can test its references before calling it.
    const auto fill = [show](Window& w, Item& it) {
        SetText(w.nameText, it.names, w, "nameText");
        // A kind that composes no English description gets lines of its figures, for display only.
        SetText(
            w.descText,
            it.description.empty() && !PlayerData::data.IsRussian() ? EnglishLines::Of(it) : it.description,
            w, "descText");
        SetText(w.qualityText, RarityColour::Word(it.quality, PlayerData::data.IsRussian()), w,
                "qualityText");
        SetText(w.information, PlayerData::data.IsRussian() ? it.informationRus : it.informationEng, w,
                "information");
        // Has to come last: AddComparison replaces the information text written just above.
        if (show) show(w, it);
    };
    // At opening the description is used as the item holds it; only a refill composes it again.
    fill(*window, item);
    window->refill = [w = engine::Ref<Window>(*window), target = engine::Ref<Item>(item), fill] {
        if (!w || !target) return;
        // An action may have changed the stack or the durability, so the description is renewed
        // before `fill` reads it.
        target->ComposeDescription();
        fill(*w.Get(), *target.Get());
    };
    return window;
}

void Messager::SendWeaponOneMessage(WeaponOne& weaponOne) {
    // The lambda must stay free of captures, since OpenItemWindow takes a plain function pointer.
    // It reads the worn weapon from PlayerData at each fill, so the comparison follows a change of
    // weapon.
    auto* window = OpenItemWindow<WeaponOneMessage, WeaponOne>(
        weaponOneMessage, weaponOne, [](WeaponOneMessage& w, WeaponOne& it) {
            OfferUse(w, it, PlayerData::data.weaponOne);
            AddComparison(w, it,
                          Comparison::OfWeapon(it, PlayerData::data.weaponOne, PlayerData::data.IsRussian()));
        });
    if (!window) return;
    // Outside the callback because it binds a listener; whether reloading is offered is therefore
    // settled once, when the window opens.
    OfferReload(*window, weaponOne, PlayerData::data.weaponOne);
    // Putting on and taking off are both bound whatever the current state, as OfferUse only
    // switches which button is visible.
    ItemActions::PutOn(*window, window->useButton, weaponOne);
    ItemActions::TakeOff(*window, window->takeOffButton, weaponOne);
    ItemActions::Repair(*window, window->repairButton, weaponOne);
    ItemActions::ThrowAway(*window, window->deletButton, weaponOne);
}

void Messager::SendWeaponTwoMessage(WeaponTwo& weaponTwo) {
    auto* window = OpenItemWindow<WeaponTwoMessage, WeaponTwo>(
        weaponTwoMessage, weaponTwo, [](WeaponTwoMessage& w, WeaponTwo& it) {
            // The second weapon is matched against its own place only; a weapon worn as the first
            // one does not count here.
            OfferUse(w, it, PlayerData::data.weaponTwo);
            AddComparison(w, it,
                          Comparison::OfWeapon(it, PlayerData::data.weaponTwo, PlayerData::data.IsRussian()));
        });
    if (!window) return;
    OfferReload(*window, weaponTwo, PlayerData::data.weaponTwo);
    ItemActions::PutOn(*window, window->useButton, weaponTwo);
    ItemActions::TakeOff(*window, window->takeOffButton, weaponTwo);
    ItemActions::Repair(*window, window->repairButton, weaponTwo);
    ItemActions::ThrowAway(*window, window->deletButton, weaponTwo);
}

void Messager::SendHeadMessage(Head& head) {
    auto* window = OpenItemWindow<HeadMessage, Head>(headMessage, head, [](HeadMessage& w, Head& it) {
        OfferUse(w, it, PlayerData::data.head);
        // Head and body both go through OfArmour, each compared with the piece worn in the same
        // place.
        AddComparison(w, it, Comparison::OfArmour(it, PlayerData::data.head, PlayerData::data.IsRussian()));
    });
    if (!window) return;
    ItemActions::PutOn(*window, window->useButton, head);
    ItemActions::TakeOff(*window, window->takeOffButton, head);
    ItemActions::Repair(*window, window->repairButton, head);
    // Dismantling casts the item back to the type given here, which holds because the button is
    // bound to this very head.
    ItemActions::Dismantle(*window, window->demountButton, head);
}

void Messager::SendBodyMessage(Body& body) {
    auto* window = OpenItemWindow<BodyMessage, Body>(bodyMessage, body, [](BodyMessage& w, Body& it) {
        OfferUse(w, it, PlayerData::data.body);
        AddComparison(w, it, Comparison::OfArmour(it, PlayerData::data.body, PlayerData::data.IsRussian()));
    });
    if (!window) return;
    ItemActions::PutOn(*window, window->useButton, body);
    ItemActions::TakeOff(*window, window->takeOffButton, body);
    ItemActions::Repair(*window, window->repairButton, body);
    // As with the head, this window binds dismantling where the weapon windows bind throwing away.
    ItemActions::Dismantle(*window, window->demountButton, body);
}

void Messager::SendBackpackMessage(Backpack& backpack) {
    auto* window = OpenItemWindow<BackpackMessage, Backpack>(
        backpackMessage, backpack, [](BackpackMessage& w, Backpack& it) {
            // Once the worn backpack changes, the next fill offers the other button.
            OfferUse(w, it, PlayerData::data.backpack);
            AddComparison(
                w, it, Comparison::OfBackpack(it, PlayerData::data.backpack, PlayerData::data.IsRussian()));
        });
    if (!window) return;
    ItemActions::PutOn(*window, window->useButton, backpack);
    ItemActions::TakeOff(*window, window->takeOffButton, backpack);
    ItemActions::Repair(*window, window->repairButton, backpack);
    ItemActions::Dismantle(*window, window->demountButton, backpack);
}

void Messager::SendStuffMessage(Stuff& stuff) {
    // OfferSplit itself serves as the `show` callback: stuff has no worn place, so there is
    // nothing to compare or to take off.
    auto* window = OpenItemWindow<StuffMessage, Stuff>(stuffMessage, stuff, OfferSplit<StuffMessage, Stuff>);
    if (!window) return;
    ItemActions::Dismantle(*window, window->demountButton, stuff);
    // Bound even for a single unit, whose button is hidden; a refill may show it later, and the
    // listener is then already in place.
    ItemActions::Split(*window, window->splitButton, stuff);
}

void Messager::SendConsumablesMessage(Consumables& consumables) {
    auto* window = OpenItemWindow<ConsumablesMessage, Consumables>(
        consumablesMessage, consumables, OfferSplit<ConsumablesMessage, Consumables>);
    if (!window) return;
    // Using one of two units leaves a single one, and the refill then hides the split button;
    // using the last one destroys the item and the window closes.
    ItemActions::Consume(*window, window->useButton, consumables);
    ItemActions::ThrowAway(*window, window->deletButton, consumables);
    ItemActions::Split(*window, window->splitButton, consumables);
}

void Messager::SendAmmoMessage(Ammo& ammo) {
    auto* window = OpenItemWindow<AmmoMessage, Ammo>(ammoMessage, ammo, OfferSplit<AmmoMessage, Ammo>);
    if (!window) return;
    // Ammo gets no use button here, only throwing away and splitting, both of which ask for a
    // quantity.
    ItemActions::ThrowAway(*window, window->deletButton, ammo);
    ItemActions::Split(*window, window->splitButton, ammo);
}

void Messager::Describe(engine::ClassDescription<Messager>& d) {
    // A template left unset does not stop the game: OpenWindow logs it and the sender returns
    // without a window.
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
