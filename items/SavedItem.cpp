#include "items/SavedItem.h"

#include <utility>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/JsonObject.h"
#include "engine/reflect/RealText.h"
#include "items/ItemKinds.h"
#include "items/ItemMain.h"

const engine::ClassInfo* SavedItem::Kind(ItemMain& base, const std::string& text,
                                         std::vector<std::string>& errors) {
    if (!engine::JsonObject::Overwrite(engine::ClassInfo::Of<ItemMain>(), &base, text, errors))
        return nullptr;
    // Only the kinds of item: nothing else is ever made from a saved text.
    const engine::ClassInfo* kind =
        ItemKinds::Find(base.types) ? engine::ClassRegistry::Instance().Find(base.types) : nullptr;
    if (!kind) {
        errors.push_back("no item kind is called \"" + base.types + "\"");
        return nullptr;
    }
    // No count of units below one is ever saved; selling such a stack would take the hero's money.
    if (base.stack < 1) {
        errors.push_back("a stack of " + std::to_string(base.stack) + " units");
        return nullptr;
    }
    // No price or weight below nothing is ever saved either (one beyond any number is refused as read):
    // selling a negative price takes the hero's money. A stack above its maximum is legal: a bought
    // stack joins without a cap.
    for (const auto& [name, value] : {std::pair<const char*, int>{"price", base.price},
                                      {"sellPrice", base.sellPrice},
                                      {"buyPrice", base.buyPrice}})
        if (value < 0) {
            errors.push_back(std::string("a ") + name + " of " + std::to_string(value));
            return nullptr;
        }
    if (base.weight < 0) {
        errors.push_back("a weight of " + engine::RealText::General(base.weight, 7));
        return nullptr;
    }
    return kind;
}

ItemMain* SavedItem::Restore(engine::Engine& engine, const std::string& text,
                             std::vector<std::string>& errors) {
    // The base fields first: they say which kind the saved item is.
    ItemMain plain;
    const engine::ClassInfo* kind = Kind(plain, text, errors);
    if (!kind) return nullptr;
    engine::SceneObject& object = engine.GetScene().CreateObject(plain.types);
    engine::Component& restored = object.AddComponent(*kind);
    if (!engine::JsonObject::Overwrite(*kind, kind->ObjectOf(restored), text, errors)) {
        engine.Destroy(object);
        return nullptr;
    }
    return dynamic_cast<ItemMain*>(&restored);
}

bool SavedItem::Restore(ItemMain& item, const std::string& text, std::vector<std::string>& errors) {
    // Held to the bag's rules, since a worn item goes into the bag when taken off.
    ItemMain base;
    base.types = item.types;
    base.stack = item.stack;
    const engine::ClassInfo* kind = Kind(base, text, errors);
    if (!kind) return false;
    if (kind->Name() != item.Class().Name()) {
        errors.push_back("an item of the kind \"" + base.types + "\" cannot be worn as " +
                         item.Class().Name());
        return false;
    }
    return engine::JsonObject::Overwrite(item.Class(), item.Class().ObjectOf(item), text, errors);
}
