/*
 * Keeps the hero's state in one static record, `data`, and mirrors it in the preference store.
 * OnCreate fills the worn places with copies of the starting items and then loads a saved game
 * over them. AutoSave writes everything out again after each second's wait, and OnQuit does so a
 * last time. The record and each worn place have their own key, while the bag saves and loads its
 * own slots. Equipment changes go through EquipmentChange, whose answer is turned here into a new
 * reference, a notice or a log line.
 */
#include "state/PlayerData.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonObject.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/SavedItem.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "sound/SoundManager.h"
#include "state/EquipmentChange.h"
#include "state/RecordView.h"
#include "state/SaveAside.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<PlayerData> registrar("PlayerData");

// The starting item serves as a template: the place gets a copy, so wear or a restored save
// changes that copy and not the template.
template <class Kind>
engine::Ref<Kind> FreshCopy(const engine::Ref<Kind>& start, const char* place) {
    if (!start) {
        engine::Log::Write(std::string("PlayerData: no starting item for the place ") + place +
                           ", it is empty unless the saved game holds one");
        return {};
    }
    return &engine::Engine::Current().CopyComponent(*start);
}

// The change made, or why not said: the notice when the bag has no room, a log line when there is no
// bag.
template <class Kind>
void PutOn(PlayerData::Data& data, engine::Ref<Kind>& place, Kind& newItem, int capacity,
           EquipmentChange::Destroys destroys) {
    const EquipmentChange::Result result =
        EquipmentChange::PutOn(data.inventory.Get(), place.Get(), newItem, capacity, destroys);
    switch (result.refused) {
        case EquipmentChange::Refused::No:
            // The cast relies on the copy having the same concrete kind as newItem, which is a
            // Kind.
            place = static_cast<Kind*>(result.nowWorn);
            return;
        case EquipmentChange::Refused::WornAlready:
            return;
        case EquipmentChange::Refused::NoBag:
            // The place can be read here: this refusal arises only when there is a worn item to
            // take off.
            engine::Log::Write("ChangeEquipment: no inventory to take " + place->nameRus + " off into");
            return;
        case EquipmentChange::Refused::NoRoom:
            Inventory::ShowNoRoomNotice(data.messager, data.IsRussian());
            return;
    }
}

// What a destroy takes from each place: the first weapon's whole scene object, only the item elsewhere.
EquipmentChange::Destroys DestroysOf(PlayerData::Data::Place place) {
    // TakeOff asks here, while each ChangeEquipment passes its choice directly, so a change for
    // one place must be made in both.
    return place == PlayerData::Data::Place::WeaponOne ? EquipmentChange::Destroys::WholeObject
                                                       : EquipmentChange::Destroys::ItemOnly;
}

// Why the backpack cannot come off: a bag without one has no slot for anything.
void ShowBackpackStaysNotice(const PlayerData::Data& data) {
    if (!data.messager) {
        engine::Log::Write("TakeOff: the backpack stays on, and there is no window factory to say so");
        return;
    }
    if (data.IsRussian())
        data.messager->SendStandartMessage(
            "Рюкзак не снять",
            "Без рюкзака некуда положить ни его самого, ни другие вещи. Наденьте вместо него другой рюкзак.");
    else
        data.messager->SendStandartMessage("The backpack stays on",
                                           "Without a backpack there is nowhere to put it or anything else. "
                                           "Put on another backpack instead.");
}

// The saved document of a worn place onto the place: nothing worn, the item it describes onto the one
// worn there, or, when the scene gave the place no starting item, a new one of the place's kind.
template <class Kind>
bool RestoreWorn(engine::Engine& engine, engine::Ref<Kind>& place, const char* name, const std::string& text,
                 std::vector<std::string>& errors) {
    // The marker differs from a missing key: it empties the place, whereas a missing key leaves
    // the starting item on.
    if (text == PlayerData::kNothingWorn) {
        if (place) engine.Destroy(place->Owner());
        place.Reset();
        return true;
    }
    if (place) return SavedItem::Restore(*place, text, errors);
    ItemMain* restored = SavedItem::Restore(engine, text, errors);
    if (!restored) return false;
    // With no item to write onto, the text itself decides the kind created, so a helmet saved
    // under a weapon's key has to be caught here.
    if (auto* worn = dynamic_cast<Kind*>(restored)) {
        place = worn;
        return true;
    }
    errors.push_back("an item of the kind \"" + restored->types + "\" cannot be worn as " + name);
    // The rejected item was already created, and no place will hold it, so it is destroyed rather
    // than left behind.
    engine.Destroy(restored->Owner());
    return false;
}
}  // namespace

// Static, so it outlives any one component. OnCreate replaces the links and the worn items but not
// the numbers, which stay as they were unless a saved game is loaded.
PlayerData::Data PlayerData::data;

// These names become part of the save keys, so changing one makes LoadAll treat that place as
// missing in an existing saved game.
const char* PlayerData::Data::NameOf(Place place) {
    switch (place) {
        case Place::WeaponOne:
            return "WeaponOne";
        case Place::WeaponTwo:
            return "WeaponTwo";
        case Place::Head:
            return "Head";
        case Place::Body:
            return "Body";
        case Place::Backpack:
            return "Backpack";
    }
    return "";
}

bool PlayerData::Data::IsWorn(const ItemMain& item) const {
    bool worn = false;
    // Compares addresses, not contents: an identical item lying in the bag is not worn, and an
    // empty place matches nothing.
    ForEachWorn([&](Place, const auto& place) { worn = worn || place.Get() == &item; });
    return worn;
}

int PlayerData::Data::BagCapacity() const {
    return backpack ? backpack->slotsCount : 0;
}

// One table of member pointers serves every kind of harm: the value of `harm` picks the row, so a
// new Harm needs its row at the same position.
long long PlayerData::Data::WornProtection(Harm harm) const {
    struct Values {
        int Head::*head;
        int Body::*body;
    };
    // In the order of Harm.
    static constexpr Values kValues[] = {
        {&Head::radArmorTrue, &Body::radArmorTrue},
        {&Head::flameArmorTrue, &Body::flameArmorTrue},
        {&Head::electroArmorTrue, &Body::electroArmorTrue},
        {&Head::chemistryArmorTrue, &Body::chemistryArmorTrue},
        {&Head::psiArmorTrue, &Body::psiArmorTrue},
        {&Head::mutArmorTrue, &Body::mutArmorTrue},
        {&Head::armorTrue, &Body::armorTrue},
    };
    const Values& v = kValues[static_cast<int>(harm)];
    // An empty place adds 0. The sum is made in long long, so 2000000000 on the head and the same
    // on the body give 4000000000 instead of overflowing an int.
    return (head ? static_cast<long long>(head.Get()->*v.head) : 0) + (body ? body.Get()->*v.body : 0);
}

void PlayerData::Data::HealthControl(int d) {
    // Wide arithmetic: a huge change from a damaged template must clamp, not overflow.
    std::int64_t h = static_cast<std::int64_t>(health) + d;
    // Goes by the resulting health before it is clamped: 20 with a change of -10 gives 10 and
    // plays, 20 with -20 gives 0 and does not.
    if (h >= 6 && h <= 14) SoundManager::PlaySound("hit_5");
    // The stored value is kept between 0 and maxHealth: with a maximum of 100, 90 + 50 is stored
    // as 100 and 5 - 20 as 0.
    if (h <= 0) h = 0;
    if (h > maxHealth) h = maxHealth;
    health = static_cast<int>(h);
}

// Moves the clock on by m minutes: z holds minutes, y hours and x days. Minutes are carried before
// hours, so both carries can happen in one step: day 1, 23:59 becomes day 2, 00:00. A zero or
// negative m changes nothing.
void PlayerData::Data::GetTime(int m) {
    for (int i = 0; i < m; ++i) {
        time.z += 1;
        if (time.z > 59) {
            time.y += 1;
            time.z = 0;
        }
        if (time.y > 23) {
            time.y = 0;
            time.x += 1;
        }
    }
}

// Each part is padded to two digits by hand, so hour 7 and minute 5 read 07:05; the day is not
// shown.
std::string PlayerData::Data::ReturnTime() const {
    // A damaged save could hold any real; keep the conversion to whole numbers defined.
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); };
    const int hour = whole(time.y);
    const int minute = whole(time.z);
    std::string text = hour <= 9 ? "0" : "";
    text += std::to_string(hour);
    text += minute > 9 ? ":" : ":0";
    text += std::to_string(minute);
    return text;
}

void PlayerData::Data::ReloadWeapon1(int) {}

void PlayerData::Data::ChangeEquipment(Head& newHead) {
    PutOn(*this, head, newHead, BagCapacity(), EquipmentChange::Destroys::ItemOnly);
}

void PlayerData::Data::ChangeEquipment(Body& newBody) {
    PutOn(*this, body, newBody, BagCapacity(), EquipmentChange::Destroys::ItemOnly);
}

void PlayerData::Data::ChangeEquipment(Backpack& newBackpack) {
    // The bag's size changes with the backpack: the item taken off needs room in the new one.
    PutOn(*this, backpack, newBackpack, newBackpack.slotsCount, EquipmentChange::Destroys::ItemOnly);
}

void PlayerData::Data::ChangeEquipment(WeaponOne& newWeaponOne) {
    PutOn(*this, weaponOne, newWeaponOne, BagCapacity(), EquipmentChange::Destroys::WholeObject);
}

void PlayerData::Data::ChangeEquipment(WeaponTwo& newWeaponTwo) {
    PutOn(*this, weaponTwo, newWeaponTwo, BagCapacity(), EquipmentChange::Destroys::ItemOnly);
}

// Looks for the place holding this very item. The result is true only when it came off; an item
// worn nowhere gives false without a notice.
bool PlayerData::Data::TakeOff(ItemMain& item) {
    bool takenOff = false;
    ForEachWorn([&](Place at, auto& place) {
        if (place.Get() != &item) return;
        // Without a backpack the bag takes nothing, not even the backpack itself.
        const int capacity = at == Place::Backpack ? 0 : BagCapacity();
        const EquipmentChange::Refused refused =
            EquipmentChange::TakeOff(inventory.Get(), item, capacity, DestroysOf(at));
        if (refused == EquipmentChange::Refused::No) {
            // EquipmentChange has destroyed the worn item by now, so the place must let go of it;
            // after a refusal the item is still there and the reference stays.
            place.Reset();
            takenOff = true;
        } else if (refused == EquipmentChange::Refused::NoBag) {
            engine::Log::Write("TakeOff: no inventory to take " + item.nameRus + " off into");
        } else if (at == Place::Backpack) {
            ShowBackpackStaysNotice(*this);
        } else {
            Inventory::ShowNoRoomNotice(messager, IsRussian());
        }
    });
    return takenOff;
}

// Puts the record under kRecordKey and each worn item under that key with the place's name added.
// An empty place is written as a marker rather than skipped, because LoadAll would answer a
// missing key with the starting item. The store's WriteOut is left to SaveAll, which calls it once
// at the end.
void PlayerData::Save() {
    engine::PreferenceStore& prefs = engine::Engine::Current().Prefs();
    prefs.SetString(kRecordKey, engine::JsonObject::Write(data));
    data.ForEachWorn([&prefs](Data::Place at, const auto& place) {
        const char* name = Data::NameOf(at);
        const ItemMain* worn = place.Get();
        prefs.SetString(std::string(kRecordKey) + name,
                        worn ? engine::JsonObject::Write(*worn) : kNothingWorn);
    });
}

void PlayerData::SaveAll() {
    if (data.inventory) {
        // An item taken off is in neither place until it lands: it lands now, or a save would lose it.
        data.inventory->FinishWaitingAdds();
        data.inventory->SaveInventorySlots();
    }
    Save();
    GetEngine().Prefs().WriteOut();
}

void PlayerData::LoadAll() {
    engine::PreferenceStore& prefs = GetEngine().Prefs();
    // Loading goes by the object's name while Save uses kRecordKey, so the two must be the same
    // for a saved game to be found.
    const std::string& n = Owner().Name();
    SaveAside::Restore(prefs, n, [](const std::string& text, std::vector<std::string>& errors) {
        return engine::JsonObject::Overwrite(engine::ClassInfo::Of<Data>(), &data, text, errors);
    });
    // A worn item without its key stays the copy of its starting template.
    data.ForEachWorn([&](Data::Place at, auto& wornPlace) {
        const char* place = Data::NameOf(at);
        const bool found = SaveAside::Restore(
            prefs, n + place, [&](const std::string& text, std::vector<std::string>& errors) {
                return RestoreWorn(GetEngine(), wornPlace, place, text, errors);
            });
        if (!found)
            engine::Log::Write("Saved game: \"" + n + place + "\" is missing; " +
                               (wornPlace ? wornPlace->nameRus + ", the starting item, is worn instead"
                                          : std::string("nothing is worn there")));
    });
    // A change of 0 only runs the clamp, which brings a saved health back into range: 150 with a
    // maximum of 100 becomes 100.
    data.HealthControl(0);
    // The slots come last, when the worn backpack that decides BagCapacity is already restored.
    if (data.inventory) data.inventory->LoadInventorySlots();
}

// The order matters: LoadAll reaches the bag through data.inventory and restores worn items onto
// the copies made here, so both must be in place before it runs.
void PlayerData::OnCreate() {
    data.inventory = inventory;
    data.messager = messager;
    data.weaponOne = FreshCopy(startWeaponOne, "WeaponOne");
    data.weaponTwo = FreshCopy(startWeaponTwo, "WeaponTwo");
    data.head = FreshCopy(startHead, "Head");
    data.body = FreshCopy(startBody, "Body");
    data.backpack = FreshCopy(startBackpack, "Backpack");
    // The record's own key alone decides whether there is a saved game; without it the starting
    // copies stay on.
    if (GetEngine().Prefs().HasKey(Owner().Name())) LoadAll();
}

void PlayerData::OnEnable() {
    StartTask(AutoSave());
}

void PlayerData::OnStart() {
    // OnCreate has already loaded any saved game, so the event is named after that hero.
    engine::Analytics::Shared().LogEvent(data.player_name);
}

void PlayerData::OnQuit() {
    SaveAll();
}

// One pass of saving: it waits, saves and starts the next pass as a new task, so the single start
// in OnEnable keeps it going.
engine::FrameTask PlayerData::AutoSave() {
    co_await engine::WaitSeconds(1.0f);
    // An item taken off is in neither place until its add-item task lands it.
    while (data.inventory && data.inventory->AddsWaiting())
        co_await engine::NextFrame();
    SaveAll();
    StartTask(AutoSave());
}

void PlayerData::Describe(engine::ClassDescription<PlayerData>& d) {
    d.Field("messager", &PlayerData::messager);
    d.Field("inventory", &PlayerData::inventory);
    d.Field("heroTopInfo", &PlayerData::heroTopInfo);
    d.Field("startHead", &PlayerData::startHead);
    d.Field("startBody", &PlayerData::startBody);
    d.Field("startBackpack", &PlayerData::startBackpack);
    d.Field("startWeaponOne", &PlayerData::startWeaponOne);
    d.Field("startWeaponTwo", &PlayerData::startWeaponTwo);
    d.Operation("SaveAll", &PlayerData::SaveAll);
    d.Operation("LoadAll", &PlayerData::LoadAll);
}

// Lists what is saved with the record, so a new value that must survive a restart needs a line
// here. The worn items, the bag and the window factory are left out: worn items have keys of their
// own, and OnCreate sets the two links anew, so loading the record does not disturb them.
void PlayerData::Data::Describe(engine::ClassDescription<Data>& d) {
    d.Field("health", &Data::health);
    d.Field("maxHealth", &Data::maxHealth);
    d.Field("energy", &Data::energy);
    d.Field("maxEnergy", &Data::maxEnergy);
    d.Field("hungry", &Data::hungry);
    d.Field("thirst", &Data::thirst);
    d.Field("weight", &Data::weight);
    d.Field("maxWeight", &Data::maxWeight);
    d.Field("rubles", &Data::rubles);
    d.Field("rads", &Data::rads);
    d.Field("flames", &Data::flames);
    d.Field("electro", &Data::electro);
    d.Field("chemistry", &Data::chemistry);
    d.Field("psi", &Data::psi);
    d.Field("def_rads", &Data::def_rads);
    d.Field("def_flames", &Data::def_flames);
    d.Field("def_electro", &Data::def_electro);
    d.Field("def_chemistry", &Data::def_chemistry);
    d.Field("def_psi", &Data::def_psi);
    d.Field("def_mut", &Data::def_mut);
    d.Field("def_armor", &Data::def_armor);
    d.Field("player_name", &Data::player_name);
    d.Field("player_avatar", &Data::player_avatar);
    d.Field("player_proff", &Data::player_proff);
    d.Field("player_proff_e", &Data::player_proff_e);
    d.Field("player_karma", &Data::player_karma);
    d.Field("time", &Data::time);
    d.Field("battles", &Data::battles);
    d.Field("deaths", &Data::deaths);
    d.Field("level", &Data::level);
    d.Field("exp", &Data::exp);
    d.Field("points", &Data::points);
    d.Field("traderRubles", &Data::traderRubles);
    d.Field("radioEnergy", &Data::radioEnergy);
}
