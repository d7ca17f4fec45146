/*
 * Holds the behaviour that item kinds share and build their own operations on. A kind calls
 * LoadPictureAndFactory when it starts, then composes its description, where ChooseNames picks the
 * language. Trade calls go to the installed TradeRules, and weight leaves through the installed
 * ItemHolder, so neither the trader nor the hero is named here.
 */
#include "items/ItemMain.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "items/ItemHolder.h"
#include "items/ItemKinds.h"
#include "items/TradeRules.h"
#include "sound/SoundManager.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<ItemMain> registrar("ItemMain");
}

void ItemMain::Use() {}
void ItemMain::Delete() {}
void ItemMain::ComposeDescription() {}
void ItemMain::FillMainMessage() {}
// The installed rules are asked for on each call, so rules installed after the item was made still
// apply to it.
void ItemMain::FillTradeMessage(bool buy) {
    TradeRules::Installed().Open(*this, buy);
}
void ItemMain::BuyItem() {
    TradeRules::Installed().Buy(*this);
}
void ItemMain::SellItem() {
    TradeRules::Installed().Sell(*this);
}

void ItemMain::LoadPictureAndFactory(engine::Ref<Messager>& factory) {
    // The lookup goes by the object's real class, not by its `types` text. A Stuff item loads from
    // "Image/Stuff/", and a class without a row uses its own name as the folder.
    const ItemKinds::Kind* kind = ItemKinds::Find(Class().Name());
    const std::string folder(kind ? kind->pictures : Class().Name());
    sprite = engine::AssetLoader::Of(GetEngine()).LoadPicture("Image/" + folder + "/" + nameRus);
    factory = engine::Ref<Messager>(Messager::Find(GetEngine()));
}

bool ItemMain::ChooseNames() {
    const bool russian = ItemHolder::Installed().IsRussian();
    // This overwrites whatever `names` held, a loaded value included, each time a description is
    // composed.
    names = russian ? nameRus : nameEng;
    return russian;
}

// Callers check this before they call through the factory, which may be an empty reference.
bool ItemMain::HasFactory(const engine::Ref<Messager>& factory) const {
    if (factory) return true;
    engine::Log::Write(DisplayText() +
                       ": no window factory tagged \"Messager\" in the scene, no window opened");
    return false;
}

void ItemMain::Dismantle() {
    // The weight is read and taken off before the object that carries this item is destroyed.
    ItemHolder::Installed().TakeOffWeight(weight);
    SoundManager::PlaySound("Кнопка0");
    GetEngine().Destroy(Owner());
}

void ItemMain::ThrowAway() {
    ItemHolder::Installed().TakeOffWeight(weight);
    GetEngine().Destroy(Owner());
    SoundManager::PlaySound("inv_drop");
}

void ItemMain::DestroyAlone() {
    engine::Engine& engine = GetEngine();
    // The item goes first so that the scan below finds it already cut and does not count it as
    // something the object still carries. One child, or one component not cut, keeps the object.
    engine.Destroy(*this);
    engine::SceneObject& object = Owner();
    if (!object.Children().empty()) return;
    for (const auto& c : object.Components())
        if (!c->IsCut()) return;
    engine.Destroy(object, kLeftoverLife);
}

void ItemMain::Describe(engine::ClassDescription<ItemMain>& d) {
    using engine::Persist;
    // The picture and the description are not saved: both are built again from the saved fields
    // when the item starts.
    d.Field("sprite", &ItemMain::sprite, Persist::No);
    d.Field("names", &ItemMain::names);
    d.Field("types", &ItemMain::types);
    d.Field("nameRus", &ItemMain::nameRus);
    d.Field("nameEng", &ItemMain::nameEng);
    d.Field("quality", &ItemMain::quality);
    d.Field("description", &ItemMain::description, Persist::No);
    d.Field("informationRus", &ItemMain::informationRus);
    d.Field("informationEng", &ItemMain::informationEng);
    d.Field("weight", &ItemMain::weight);
    d.Field("price", &ItemMain::price);
    d.Field("stack", &ItemMain::stack);
    d.Field("maxStack", &ItemMain::maxStack);
    d.Field("sellPrice", &ItemMain::sellPrice);
    d.Field("buyPrice", &ItemMain::buyPrice);
    d.Field("messager", &ItemMain::messager);
    // These point at virtual methods, so an operation called by name runs the kind's override, and
    // a kind need not describe it again.
    d.Operation("Use", &ItemMain::Use);
    d.Operation("Delete", &ItemMain::Delete);
    d.Operation("ComposeDescription", &ItemMain::ComposeDescription);
    d.Operation("FillMainMessage", &ItemMain::FillMainMessage);
    d.Operation("FillTradeMessage", &ItemMain::FillTradeMessage);
    d.Operation("BuyItem", &ItemMain::BuyItem);
    d.Operation("SellItem", &ItemMain::SellItem);
}
