#include "state/SavedGame.h"

#include <memory>

#include "engine/core/ClassInfo.h"
#include "engine/reflect/JsonObject.h"
#include "items/ItemMain.h"
#include "items/SavedItem.h"
#include "state/PlayerData.h"
#include "state/SaveAside.h"

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The bag's slots are named "Slot" and their number.
bool IsSlotKey(const std::string& key) {
    if (key.size() <= 4 || key.compare(0, 4, "Slot") != 0) return false;
    for (std::size_t i = 4; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}

// An item document as the bag restores it: a kind of item, and every field of that kind accepted. A
// worn one is held to the same rules, and must be of its place's kind.
bool ItemRestores(const std::string& text, const char* wornAs, std::vector<std::string>& errors) {
    ItemMain base;
    if (wornAs) base.types = wornAs;
    const engine::ClassInfo* kind = SavedItem::Kind(base, text, errors);
    if (!kind) return false;
    if (wornAs && kind->Name() != wornAs) {
        errors.push_back("an item of the kind \"" + base.types + "\" cannot be worn as " + wornAs);
        return false;
    }
    const std::unique_ptr<engine::Component> item = kind->Create();
    return engine::JsonObject::Overwrite(*kind, kind->ObjectOf(*item), text, errors);
}
}  // namespace

SavedGame::Checked SavedGame::Check(const engine::KeysText::Keys& keys) {
    Checked checked;
    const auto refuse = [&checked](const std::string& key, const std::vector<std::string>& errors) {
        checked.problems.push_back("\"" + key + "\": " + (errors.empty() ? "unreadable" : errors.front()));
    };
    const std::string record = PlayerData::kRecordKey;
    const auto hero = keys.find(record);
    if (hero == keys.end()) {
        checked.problems.push_back("no hero's record under \"" + record + "\"");
        return checked;
    }
    std::vector<std::string> errors;
    PlayerData::Data data;
    if (engine::JsonObject::Overwrite(engine::ClassInfo::Of<PlayerData::Data>(), &data, hero->second,
                                      errors)) {
        checked.level = data.level;
        checked.rubles = data.rubles;
    } else {
        refuse(record, errors);
    }
    // Each place is named after the kind of item it holds; an empty one holds nothing to check.
    data.ForEachWorn([&](PlayerData::Data::Place place, const auto&) {
        const char* name = PlayerData::Data::NameOf(place);
        const auto worn = keys.find(record + name);
        errors.clear();
        if (worn == keys.end() || worn->second == PlayerData::kNothingWorn) return;
        if (!ItemRestores(worn->second, name, errors)) refuse(worn->first, errors);
    });
    for (const auto& [key, text] : keys) {
        errors.clear();
        // Texts kept aside are no part of the game that plays; keys the game does not read, neither.
        if (EndsWith(key, SaveAside::KeyFor("")) || !IsSlotKey(key)) continue;
        if (!ItemRestores(text, nullptr, errors)) refuse(key, errors);
    }
    return checked;
}
