#pragma once
// The hero. `PlayerData::data` is the one player record of the process: made with the defaults below
// before any scene exists, never replaced, only overwritten in place (a restored game, a new scene's
// links and worn items). The component on the hero's scene object links the record to the scene, puts
// on the starting equipment, restores the saved game and saves it every second and at quit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FrameTask.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/reflect/ClassDescription.h"

class Inventory;
class Messager;
class Head;
class Body;
class Backpack;
class WeaponOne;
class WeaponTwo;
class ItemMain;
class RecordView;

class PlayerData : public engine::Component {
public:
    // Plain data. Only the persisted fields are described: they are the saved record.
    class Data {
    public:
        engine::Ref<Inventory> inventory;
        engine::Ref<Messager> messager;
        engine::Ref<Head> head;
        engine::Ref<Body> body;
        engine::Ref<Backpack> backpack;
        engine::Ref<WeaponOne> weaponOne;
        engine::Ref<WeaponTwo> weaponTwo;
        std::string language = "RUS";
        bool trading = false;
        engine::Ref<RecordView> heroTopInfo;
        int health = 25;
        int maxHealth = 100;
        int energy = 100;
        int maxEnergy = 100;
        int hungry = 100;
        int thirst = 100;
        float weight = 0;
        float maxWeight = 20;
        int rubles = 2000000;
        int rads = 0;
        int flames = 0;
        int electro = 0;
        int chemistry = 0;
        int psi = 0;
        int def_rads = 0;
        int def_flames = 0;
        int def_electro = 0;
        int def_chemistry = 0;
        int def_psi = 0;
        int def_mut = 0;
        int def_armor = 0;
        std::string player_name = "DORVATSKILIN";
        std::string player_avatar = "hero1";
        std::string player_proff = "сталкер";
        std::string player_proff_e = "stalker";
        std::string player_karma = "неизвестен";
        engine::Vec3 time{1, 7, 0};  // x the day from 1, y the hour, z the minute
        int battles = 0;
        int deaths = 0;
        int level = 1;
        int exp = 0;
        int points = 10;
        int traderRubles = 1000000;
        int radioEnergy = 45;

        // The five worn places, in the order the saved game lists them.
        enum class Place { WeaponOne, WeaponTwo, Head, Body, Backpack };
        // The place's name: the key its item is saved under after the hero's name.
        static const char* NameOf(Place place);
        // `visit(place, worn)` for each worn place, with the reference to the item worn there.
        template <class Visit>
        void ForEachWorn(Visit&& visit) const {
            EachWorn(*this, visit);
        }
        template <class Visit>
        void ForEachWorn(Visit&& visit) {
            EachWorn(*this, visit);
        }
        // Whether `item` is worn in one of the five places.
        bool IsWorn(const ItemMain& item) const;
        // How many of the bag's first slots take new items: the worn backpack's slot count, none without.
        int BagCapacity() const;
        // The seven harms armour protects against, in the order the equipment page shows them.
        enum class Harm { Radiation, Fire, Electricity, Chemicals, Psi, Mutants, Bullets };
        // The effective protection of the worn head and body armour against the harm, summed; an empty
        // place adds nothing. Wide, so that two huge values from a damaged save cannot overflow.
        long long WornProtection(Harm harm) const;

        // Russian for "RUS", English for any other language code.
        static bool IsRussian(const std::string& language) { return language == "RUS"; }
        bool IsRussian() const { return IsRussian(language); }

        // Adds `d` and clamps to 0..maxHealth; "hit_5" warns when the sum lies between 6 and 14.
        void HealthControl(int d);
        // Advances the clock by `m` minutes; nothing for 0 or less.
        void GetTime(int m);
        // "HH:MM" of the clock; the day is not shown.
        std::string ReturnTime() const;
        // Does nothing: each weapon reloads itself.
        void ReloadWeapon1(int a);
        // Puts the item on; the item worn before goes into the bag 0.03 s later. Refused with the
        // inventory-full notice when the bag would have no free slot left for it.
        void ChangeEquipment(Head& newHead);
        void ChangeEquipment(Body& newBody);
        void ChangeEquipment(Backpack& newBackpack);
        // Unlike the other places, the first weapon's change takes the items' whole scene objects.
        void ChangeEquipment(WeaponOne& newWeaponOne);
        void ChangeEquipment(WeaponTwo& newWeaponTwo);
        // Takes the worn `item` off: its place is empty at once and the item goes into the bag's first
        // free slot 0.03 s later, as one taken off by a change does. Refused, with nothing moved, when
        // `item` is not worn, and with a notice when the bag has no free slot left for it; the backpack
        // always, since without one the bag takes nothing. True when it was taken off.
        bool TakeOff(ItemMain& item);

        static void Describe(engine::ClassDescription<Data>& d);

    private:
        template <class Self, class Visit>
        static void EachWorn(Self& self, Visit& visit) {
            visit(Place::WeaponOne, self.weaponOne);
            visit(Place::WeaponTwo, self.weaponTwo);
            visit(Place::Head, self.head);
            visit(Place::Body, self.body);
            visit(Place::Backpack, self.backpack);
        }
    };

    // The saved game's fixed keys; the slots save under their own names.
    static constexpr const char* kRecordKey = "Hero";
    // What a worn place's key holds while nothing is worn there (taken off).
    static constexpr const char* kNothingWorn = "null";

    engine::Ref<Messager> messager;
    engine::Ref<Inventory> inventory;
    engine::Ref<RecordView> heroTopInfo;  // nothing reads it
    engine::Ref<Head> startHead;
    engine::Ref<Body> startBody;
    engine::Ref<Backpack> startBackpack;
    engine::Ref<WeaponOne> startWeaponOne;
    engine::Ref<WeaponTwo> startWeaponTwo;
    static Data data;

    // Writes the record and the five worn items under the six fixed keys; an empty place as kNothingWorn.
    static void Save();
    // Every item on its way into the bag landed, every slot, then Save(); committed at once, all of it
    // or none.
    void SaveAll();
    // The record, the worn items and every slot, from keys built from this object's name. A place saved
    // as kNothingWorn is emptied; one the scene gave no starting item gets its saved item made anew.
    void LoadAll();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnQuit() override;

    static void Describe(engine::ClassDescription<PlayerData>& d);

private:
    engine::FrameTask AutoSave();
};
