/*
 * Adds up what the store's documents hold and lists what is wrong with them, without starting the
 * game. `Of` reads the hero's record first and gives up if that is unusable, then passes the worn
 * places and the bag slots to `AddItem`. A faulty item adds a line to `problems` and nothing to
 * the sums, so the totals can be relied on only when that list is empty.
 */
#include "tests/reliability/Holdings.h"

#include <nlohmann/json.hpp>

#include "items/ItemKinds.h"
#include "state/PlayerData.h"

namespace {
constexpr int kBagSlots = 30;

bool IsKind(const std::string& types) {
    return ItemKinds::Find(types) != nullptr;
}

// The item under `key`, added to the sum; `kind` is what a worn place must hold, empty for a bag slot.
void AddItem(Holdings& h, const std::string& key, const std::string& text, const std::string& kind) {
    // With exceptions off, broken text gives a discarded value, which is not an object and so
    // fails the next check.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    const auto problem = [&](const std::string& what) { h.problems.push_back(key + ": " + what); };
    if (!doc.is_object()) return problem("not a whole JSON object");
    // The order matters: `IsKind` takes a string, and converting any other JSON type to one would
    // throw.
    if (!doc.contains("types") || !doc["types"].is_string() || !IsKind(doc["types"]))
        return problem("no item kind");
    if (!kind.empty() && doc["types"] != kind) return problem("a " + doc["types"].get<std::string>());
    if (!doc.contains("price") || !doc["price"].is_number_integer()) return problem("no price");
    if (!doc.contains("stack") || !doc["stack"].is_number_integer() || doc["stack"] < 1)
        return problem("no stack");
    // Both factors are widened before multiplying: a price of 25000 with a stack of 3 adds 75000.
    h.itemValue += doc["price"].get<long long>() * doc["stack"].get<long long>();
    ++h.items;
}
}  // namespace

Holdings Holdings::Of(const std::map<std::string, std::string>& store) {
    Holdings h;
    const auto hero = store.find("Hero");
    if (hero == store.end()) {
        h.problems.push_back("Hero: missing");
        return h;
    }
    const auto record = nlohmann::json::parse(hero->second, nullptr, false);
    if (!record.is_object() || !record.contains("rubles") || !record["rubles"].is_number_integer() ||
        !record.contains("traderRubles") || !record["traderRubles"].is_number_integer()) {
        h.problems.push_back("Hero: not a whole record");
        return h;
    }
    h.heroRubles = record["rubles"];
    h.traderRubles = record["traderRubles"];
    const auto& time = record.value("time", nlohmann::json::object());
    // Days, hours and minutes become one count: x 2, y 8, z 30 gives 2880 + 480 + 30 = 3390. A
    // missing part counts as 0, and the cast drops any fraction of a minute.
    h.clockMinutes = static_cast<long long>(time.value("x", 0.0) * 24 * 60 + time.value("y", 0.0) * 60 +
                                            time.value("z", 0.0));
    h.exp = record.value("exp", 0);
    h.deaths = record.value("deaths", 0);
    if (const auto trip = store.find("Expedition"); trip != store.end()) h.trip = trip->second;
    // A worn place needs its key even when nothing is worn, which has a value of its own; a bag
    // slot without a key is simply free.
    for (const char* place : {"WeaponOne", "WeaponTwo", "Head", "Body", "Backpack"}) {
        const auto worn = store.find(std::string("Hero") + place);
        if (worn == store.end())
            h.problems.push_back(std::string("Hero") + place + ": missing");
        else if (worn->second != PlayerData::kNothingWorn)
            AddItem(h, worn->first, worn->second, place);
    }
    for (int i = 1; i <= kBagSlots; ++i) {
        const auto slot = store.find("Slot" + std::to_string(i));
        if (slot != store.end()) AddItem(h, slot->first, slot->second, "");
    }
    for (const auto& [key, value] : store)
        if (key.ends_with(".damaged")) h.problems.push_back(key + ": a document was kept aside");
    return h;
}
