#include "screens/HeroMainInfo.h"

#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "inventory/InventorySlot.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "screens/BarGlide.h"
#include "state/HeroText.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<HeroMainInfo> registrar("HeroMainInfo");

void Show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Each worn place's slot view and durability bar on the page, in the order of the places.
struct PlaceViews {
    engine::Ref<InventorySlot> HeroMainInfo::*slot;
    engine::Ref<engine::Bar> HeroMainInfo::*bar;
};
constexpr PlaceViews kPlaceViews[] = {
    {&HeroMainInfo::weaponOne, &HeroMainInfo::weaponOneSlider},
    {&HeroMainInfo::weaponTwo, &HeroMainInfo::weaponTwoSlider},
    {&HeroMainInfo::head, &HeroMainInfo::headSlider},
    {&HeroMainInfo::body, &HeroMainInfo::bodySlider},
    {&HeroMainInfo::backpack, &HeroMainInfo::backpackSlider},
};

const PlaceViews& ViewsOf(PlayerData::Data::Place place) {
    return kPlaceViews[static_cast<int>(place)];
}
}  // namespace

void HeroMainInfo::OnStart() {
    const PlayerData::Data& data = PlayerData::data;
    Show(weightText, HeroText::Weight(data));
    if (heroIcon)
        heroIcon->picture =
            engine::AssetLoader::Of(GetEngine()).LoadPicture("Image/Avatars/" + data.player_avatar);
}

void HeroMainInfo::OnEnable() {
    Show(player_name, HeroText::NameBlock(PlayerData::data));
}

void HeroMainInfo::OnFrame() {
    const PlayerData::Data& data = PlayerData::data;
    data.ForEachWorn([this](PlayerData::Data::Place place, const auto& worn) {
        if (const auto& view = this->*ViewsOf(place).slot) view->item = engine::Ref<ItemMain>(worn.Get());
    });
    Show(weightText, HeroText::Weight(data));
    Show(rublesText, HeroText::GroupedRubles(data.rubles, data.language));
    ShowProtection();
    GlideDurability();
}

void HeroMainInfo::ShowProtection() {
    const PlayerData::Data& data = PlayerData::data;
    const Head* h = data.head.Get();
    const Body* b = data.body.Get();
    // Each label: the body's effective value plus the head's, as a percentage.
    auto sum = [&](int Head::*headValue, int Body::*bodyValue) {
        const long long total = (b ? static_cast<long long>(b->*bodyValue) : 0) + (h ? h->*headValue : 0);
        return std::to_string(total) + "%";
    };
    Show(def_rads, sum(&Head::radArmorTrue, &Body::radArmorTrue));
    Show(def_flames, sum(&Head::flameArmorTrue, &Body::flameArmorTrue));
    Show(def_electro, sum(&Head::electroArmorTrue, &Body::electroArmorTrue));
    Show(def_chemestry, sum(&Head::chemistryArmorTrue, &Body::chemistryArmorTrue));
    Show(def_psy, sum(&Head::psiArmorTrue, &Body::psiArmorTrue));
    Show(def_mutant, sum(&Head::mutArmorTrue, &Body::mutArmorTrue));
    Show(def_armor, sum(&Head::armorTrue, &Body::armorTrue));
}

void HeroMainInfo::GlideDurability() {
    PlayerData::data.ForEachWorn([this](PlayerData::Data::Place place, const auto& worn) {
        // A worn place that is empty for a moment (a damaged restore) leaves its bar where it is.
        const auto& bar = this->*ViewsOf(place).bar;
        if (bar && worn) BarGlide::Toward(*bar, static_cast<float>(worn->durability));
    });
}

void HeroMainInfo::Describe(engine::ClassDescription<HeroMainInfo>& d) {
    d.Field("messager", &HeroMainInfo::messager);
    d.Field("head", &HeroMainInfo::head);
    d.Field("body", &HeroMainInfo::body);
    d.Field("backpack", &HeroMainInfo::backpack);
    d.Field("weaponOne", &HeroMainInfo::weaponOne);
    d.Field("weaponTwo", &HeroMainInfo::weaponTwo);
    d.Field("heroIcon", &HeroMainInfo::heroIcon);
    d.Field("player_name", &HeroMainInfo::player_name);
    d.Field("weightText", &HeroMainInfo::weightText);
    d.Field("rublesText", &HeroMainInfo::rublesText);
    d.Field("def_rads", &HeroMainInfo::def_rads);
    d.Field("def_flames", &HeroMainInfo::def_flames);
    d.Field("def_electro", &HeroMainInfo::def_electro);
    d.Field("def_chemestry", &HeroMainInfo::def_chemestry);
    d.Field("def_psy", &HeroMainInfo::def_psy);
    d.Field("def_mutant", &HeroMainInfo::def_mutant);
    d.Field("def_armor", &HeroMainInfo::def_armor);
    d.Field("headSlider", &HeroMainInfo::headSlider);
    d.Field("bodySlider", &HeroMainInfo::bodySlider);
    d.Field("backpackSlider", &HeroMainInfo::backpackSlider);
    d.Field("weaponOneSlider", &HeroMainInfo::weaponOneSlider);
    d.Field("weaponTwoSlider", &HeroMainInfo::weaponTwoSlider);
}
