#pragma once
// Both weapons follow the same rules on their own fields; each kind passes its worn place. The pieces
// of the Russian description are shared, their order is each kind's own.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "items/ItemHolder.h"
#include "items/ItemText.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

template <class Weapon>
class WeaponRules {
public:
    // The weapon in hand is never dismantled or thrown away: its place would be left referring to a
    // destroyed weapon, which saving, the weight, the status screens and the next equip all read.
    // True, with the "Ошибка" notice, when `w` is that weapon.
    static bool RefuseWorn(const Weapon& w, const engine::Ref<Weapon>& worn, const char* textRus,
                           const char* textEng) {
        if (worn != &w) return false;
        if (!w.messager) {
            engine::Log::Write(w.DisplayText() + ": no window factory, the refusal is not shown");
            return true;
        }
        if (ItemHolder::Installed().IsRussian())
            w.messager->SendStandartMessage("Ошибка", textRus);
        else
            w.messager->SendStandartMessage("Error", textEng);
        return true;
    }

    static void Repair(Weapon& w) {
        w.durability = 100;
        SoundManager::PlaySound("Кнопка0");
    }

    static void DurabilityControl(Weapon& w, int d) {
        if (w.durability < 1) return;
        const std::int64_t worn = static_cast<std::int64_t>(w.durability) + d;
        w.durability = static_cast<int>(std::clamp<std::int64_t>(worn, 0, INT_MAX));
    }

    // Asks the bag for this weapon's free magazine space, which may be 0 or negative; `draw` credits the
    // weapon worn in the same place. The reload sound plays in every case, last.
    static void Reload(const Weapon& w, bool (Inventory::*draw)(const std::string&, int)) {
        const std::int64_t wanted = static_cast<std::int64_t>(w.ammo_max) - w.ammo_num;
        Inventory* inventory = PlayerData::data.inventory.Get();
        if (!inventory)
            engine::Log::Write(w.DisplayText() + ": no inventory to reload from");
        else if (inventory->FindItem(w.ammo_type))
            (inventory->*draw)(w.ammo_type,
                               static_cast<int>(std::clamp<std::int64_t>(wanted, INT_MIN, INT_MAX)));
        else
            engine::Log::Write("Нет патрон");
        SoundManager::PlaySound(w.reloadMode);
    }

    static std::string Damage(const Weapon& w) {
        return "Урон: <color=lime>" + std::to_string(w.minDamage) + "-" + std::to_string(w.maxDamage) +
               "</color>";
    }
    static std::string Class(const Weapon& w) { return "\nТип: <color=lime>" + w.category + "</color>"; }
    static std::string Magazine(const Weapon& w) {
        return "\nЕмк.магазина: <color=white>" + std::to_string(w.ammo_num) + "/" +
               std::to_string(w.ammo_max) + "</color>";
    }
    static std::string Price(const Weapon& w) {
        return "\nСР.Цена: <color=white>" + std::to_string(w.price) + "₽</color>";
    }
    static std::string Weight(const Weapon& w) {
        return "\n\nВес: <color=white>" + ItemText::Real(w.weight) + " кг</color>";
    }
};

inline constexpr const char* kDemountInHandRus = "Я не могу разобрать оружие которое у меня в руках.";
inline constexpr const char* kDemountInHandEng = "I can’t demount the weapon in my hands.";
inline constexpr const char* kThrowInHandRus = "Я не могу выбросить оружие которое у меня в руках.";
inline constexpr const char* kThrowInHandEng = "I can’t throw away the weapon in my hands.";
