#pragma once
// Head and body armour follow the same rules on their own fields; each kind passes its worn place and
// its window factory. The kinds befriend these rules for their private repair-notice flag.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "items/ItemHolder.h"
#include "items/ItemText.h"
#include "sound/SoundManager.h"
#include "windows/Messager.h"

template <class Armour>
class ArmourRules {
public:
    // Full protection down to a durability of 80, then (durability + 20) percent of it.
    static void DefenseControl(Armour& a) {
        a.radArmorTrue = Effective(a, a.radArmor);
        a.flameArmorTrue = Effective(a, a.flameArmor);
        a.electroArmorTrue = Effective(a, a.electroArmor);
        a.chemistryArmorTrue = Effective(a, a.chemistryArmor);
        a.psiArmorTrue = Effective(a, a.psiArmor);
        a.mutArmorTrue = Effective(a, a.mutArmor);
        a.armorTrue = Effective(a, a.armor);
    }

    // Wear never takes a sound armour below 5; one already at 0 or less only gets the repair notice,
    // once until a later wear finds it sound again.
    static void DurabilityControl(Armour& a, int d, const engine::Ref<Messager>& factory) {
        if (a.durability >= 1) {
            const std::int64_t worn = static_cast<std::int64_t>(a.durability) + d;
            a.durability = static_cast<int>(std::clamp<std::int64_t>(worn, 5, INT_MAX));
            a.messageBool = false;
            DefenseControl(a);
            return;
        }
        if (!a.messageBool) ShowRepairNotice(a, factory);
        a.messageBool = true;
    }

    static void Repair(Armour& a) {
        if (a.durability > 99) return;
        a.durability = 100;
        SoundManager::PlaySound("Кнопка0");
        DefenseControl(a);
    }

    static std::string DescriptionRus(const Armour& a) {
        std::string text;
        text += Protection(a.radArmorTrue, "радиация");
        text += Protection(a.flameArmorTrue, "огонь");
        text += Protection(a.electroArmorTrue, "электро");
        text += Protection(a.chemistryArmorTrue, "химия");
        text += Protection(a.psiArmorTrue, "пси");
        text += Protection(a.mutArmorTrue, "мутанты");
        text += Protection(a.armorTrue, "пулестойк");
        text += ItemText::DurabilityLine(a.durability);
        text += "\nСр.Цена: <color=white>" + std::to_string(a.price) + "₽</color>";
        text += "\nВес: <color=white>" + ItemText::Real(a.weight) + " кг</color>";
        return text;
    }

private:
    static int Effective(const Armour& a, int stock) {
        if (a.durability >= 80) return stock;
        const float value = static_cast<float>(a.durability + 20) * static_cast<float>(stock) / 100.0f;
        // Damaged data can give any product; keep the conversion defined.
        return static_cast<int>(std::clamp(value, static_cast<float>(INT_MIN), 2147483520.0f));
    }

    static std::string Protection(int value, const char* against) {
        return "\n <color=green>" + std::to_string(value) + "%</color> - " + against;
    }

    static void ShowRepairNotice(const Armour& a, const engine::Ref<Messager>& factory) {
        if (!factory) {
            engine::Log::Write(a.DisplayText() + ": no window factory, the repair notice is not shown");
            return;
        }
        if (ItemHolder::Installed().IsRussian())
            factory->SendStandartMessage("Требуется ремонт",
                                         a.names +
                                             " слишком низкая. Нужно отремонтировать эту броню, иначе она не "
                                             "сможет меня защитить в бою и от радиации.");
        else
            factory->SendStandartMessage("Repair required",
                                         a.names +
                                             " needs to be repaired. Otherwise, my armor will not be able to "
                                             "protect me from radiation and in battle!");
    }
};
