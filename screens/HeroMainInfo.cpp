/*
 * Fills the equipment page from the shared player record. The avatar is loaded once at start, the
 * name block is built when the page is enabled or the language changes, and everything else is
 * read again each frame. ForEachWorn visits the worn places, and the place it passes picks the
 * matching slot view and bar from one table of member pointers. References that the scene leaves
 * unbound are skipped.
 */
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
// Indexed by the numeric value of Place, so the rows must keep that enum's order: value 2 picks
// head and headSlider. A new place needs its own row here, or ViewsOf would read past the end.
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
    // The path is the avatar folder plus the file name held in the record. Loading belongs here
    // because OnFrame never touches the picture.
    if (heroIcon)
        heroIcon->picture =
            engine::AssetLoader::Of(GetEngine()).LoadPicture("Image/Avatars/" + data.player_avatar);
}

void HeroMainInfo::OnEnable() {
    ShowName();
}

void HeroMainInfo::ShowName() {
    Show(player_name, HeroText::NameBlock(PlayerData::data));
    // Remembers which language the block was built in; OnFrame compares against it to notice a
    // switch.
    nameLanguage_ = PlayerData::data.language;
}

void HeroMainInfo::OnFrame() {
    const PlayerData::Data& data = PlayerData::data;
    // Compares a short string instead of rebuilding the block every frame. Other changes to the
    // name data appear when the page is next enabled.
    if (data.language != nameLanguage_) ShowName();
    data.ForEachWorn([this](PlayerData::Data::Place place, const auto& worn) {
        // Runs for empty places too, so an item taken off also leaves its slot view.
        if (const auto& view = this->*ViewsOf(place).slot) view->item = engine::Ref<ItemMain>(worn.Get());
    });
    Show(weightText, HeroText::Weight(data));
    Show(rublesText, HeroText::GroupedRubles(data.rubles, data.language));
    ShowProtection();
    GlideDurability();
}

// Asks WornProtection once per label, each time for another kind of harm, and shows the sum as
// returned, with no cap applied here.
void HeroMainInfo::ShowProtection() {
    using Harm = PlayerData::Data::Harm;
    // Each label: the worn armour's summed effective value, as a percentage.
    auto shown = [](Harm harm) { return std::to_string(PlayerData::data.WornProtection(harm)) + "%"; };
    Show(def_rads, shown(Harm::Radiation));
    Show(def_flames, shown(Harm::Fire));
    Show(def_electro, shown(Harm::Electricity));
    Show(def_chemestry, shown(Harm::Chemicals));
    Show(def_psy, shown(Harm::Psi));
    Show(def_mutant, shown(Harm::Mutants));
    Show(def_armor, shown(Harm::Bullets));
}

void HeroMainInfo::GlideDurability() {
    PlayerData::data.ForEachWorn([this](PlayerData::Data::Place place, const auto& worn) {
        // An empty place (its item taken off) has no durability to show: its bar runs down.
        const auto& bar = this->*ViewsOf(place).bar;
        // The worn reference is tested before durability is read, since an empty place has no item
        // to follow.
        if (bar) BarGlide::Toward(*bar, worn ? static_cast<float>(worn->durability) : 0.0f);
    });
}

// The strings, not the C++ identifiers, are the names these members are registered under, so a
// member can be renamed while its string stays.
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
