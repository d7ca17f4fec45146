/*
 * Switches fixed label texts between Russian and English by looking each one up in a single table.
 * A label keeps no key of its own: the text it shows now, in either language, is what finds its
 * row. Both the walk down one subtree and the pass over all live objects end in the same step for
 * a single object.
 */
#include "windows/Translation.h"

#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "state/PlayerData.h"

namespace {
// Texts must match a row whole and in the same case: "Пустошь" gives "Wasteland", but "ПУСТОШЬ"
// gives "PUSTOSH". Keep both columns free of repeats, since the first matching row wins and a
// shared English form would turn back into the wrong Russian text.
constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"Авторы иконок", "Icon authors"},
    {"Батарея", "Battery"},
    {"Броня", "Body"},
    {"Вес", "Weight"},
    {"Вода", "Water"},
    {"Выкуп", "Buy back"},
    {"Выбросить", "Throw away"},
    {"Выстрел", "Shot"},
    {"Голова", "Head"},
    {"Громкость и звук", "Volume and sound"},
    {"Дальше", "Next"},
    {"Загрузить", "Load"},
    {"Закрыть", "Close"},
    {"Зарядить", "Reload"},
    {"Защита", "Protection"},
    {"Звуки", "Sounds"},
    {"Здоровье", "Health"},
    {"Игра в файле", "Game in a file"},
    {"Идти", "Go"},
    {"Износ", "Wear"},
    {"Использовать", "Use"},
    {"Карта", "Map"},
    {"Карта пустоши", "Map of the wasteland"},
    {"Купить", "Buy"},
    {"Меню", "Menu"},
    {"Мои деньги", "My money"},
    {"Музыка", "Music"},
    {"Мутанты", "Mutants"},
    {"Надеть", "Put on"},
    {"Назад", "Back"},
    {"Настройки", "Settings"},
    {"Новая игра", "New game"},
    {"Огонь", "Fire"},
    {"Оружие", "Weapons"},
    {"Отладка", "Debug"},
    {"ПУСТОШЬ", "PUSTOSH"},
    {"Починить", "Repair"},
    {"Пять последних продаж, по той же цене", "Your last five sales, at the same price"},
    {"Продать", "Sell"},
    {"Продолжить", "Continue"},
    {"Пси", "Psi"},
    {"Пули", "Bullets"},
    {"Пустошь", "Wasteland"},
    {"Радиация", "Radiation"},
    {"Радиоактивная пустошь ждёт своего сталкера", "The radioactive wasteland awaits its stalker"},
    {"Разделить", "Split"},
    {"Разобрать", "Dismantle"},
    {"Рубли", "Rubles"},
    {"Рюкзак", "Backpack"},
    {"Сменить музыку", "Change the music"},
    {"Снаряжение", "Equipment"},
    {"Снять", "Take off"},
    {"Сохранение сделано более новой версией игры: оно не тронуто, а эта игра не сохраняется.",
     "A newer game version made this save: it stays untouched, and this game is not saved."},
    {"Сохранить", "Save"},
    {"Сытость", "Food"},
    {"Товар", "Goods"},
    {"Товар: нажмите, чтобы купить", "Goods: tap to buy"},
    {"Торговец", "Trader"},
    {"У торговца", "The trader's"},
    {"Убежище", "Shelter"},
    {"Уйти", "Leave"},
    {"Химия", "Chemical"},
    {"Чтобы продать, нажмите на предмет в рюкзаке", "To sell, tap an item in the backpack"},
    {"Электро", "Electro"},
    {"Энергия", "Energy"},
};

void ApplyTo(engine::SceneObject& object, const std::string& language) {
    // Objects without a label, and labels with no text, are left alone.
    if (auto* label = object.GetComponent<engine::Label>())
        if (!label->Text().empty()) label->SetText(Translation::Of(label->Text(), language));
}
}  // namespace

std::string Translation::Of(const std::string& text, const std::string& language) {
    const bool russian = PlayerData::Data::IsRussian(language);
    // Either column may match, so the call works both ways and can be repeated: "Купить" with
    // "ENG" gives "Buy", "Buy" with "ENG" stays "Buy", and "Buy" with "RUS" gives "Купить" again.
    for (const auto& [rus, eng] : kTexts) {
        if (text == rus || text == eng) return std::string(russian ? rus : eng);
    }
    return text;
}

// Handles the root itself, then recurses, so labels at any depth are reached.
void Translation::Apply(engine::SceneObject& root, const std::string& language) {
    ApplyTo(root, language);
    for (const auto& child : root.Children())
        Apply(*child, language);
}

void Translation::ApplyEverywhere(engine::Engine& engine, const std::string& language) {
    // Uses the step for one object, not the recursive walk, which would go over nested objects
    // again for each of their ancestors.
    engine.ForEachLiveObject([&language](engine::SceneObject& object) { ApplyTo(object, language); });
}
