#include "items/SavedItem.h"

#include <array>
#include <string_view>

#include "engine/core/ClassRegistry.h"
#include "engine/reflect/JsonObject.h"
#include "items/ItemMain.h"

namespace {
// The kinds a saved item may name; nothing else is ever made from a saved text.
constexpr std::array<std::string_view, 8> kKinds = {"WeaponOne", "WeaponTwo", "Consumables", "Head",
                                                    "Body",      "Backpack",  "Stuff",       "Ammo"};
}  // namespace

const engine::ClassInfo* SavedItem::Kind(ItemMain& base, const std::string& text,
                                         std::vector<std::string>& errors) {
    if (!engine::JsonObject::Overwrite(engine::ClassInfo::Of<ItemMain>(), &base, text, errors))
        return nullptr;
    const engine::ClassInfo* kind = nullptr;
    for (std::string_view k : kKinds)
        if (base.types == k) kind = engine::ClassRegistry::Instance().Find(k);
    if (!kind) {
        errors.push_back("no item kind is called \"" + base.types + "\"");
        return nullptr;
    }
    // No count of units below one is ever saved; selling such a stack would take the hero's money.
    if (base.stack < 1) {
        errors.push_back("a stack of " + std::to_string(base.stack) + " units");
        return nullptr;
    }
    return kind;
}
