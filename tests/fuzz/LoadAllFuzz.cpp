// A whole saved store of any keys and values under the hero and the bag of the main scene: the hero
// restores the record, the worn items and every slot of the bag (LoadAll), saves everything (SaveAll),
// and restores it all once more. The scene is made of the main scene's own pieces (scenes/HeroAndBag.json):
// the rest of the main scene restores nothing and would make each run several times slower. Input: lines
// "KEY<TAB>VALUE"; a line without a tab is a key with an empty value, a later line for a key replaces an
// earlier one. Beyond not crashing:
//   - a saved text the first restore could not read is kept aside whole under its key's ".damaged";
//   - every item worn or in the bag is one the bag would restore: of the kind its `types` names, with
//     at least one unit (a worn item goes into the bag when it is taken off);
//   - what SaveAll then wrote restores without a problem logged and without anything kept aside, and
//     saves the very same documents again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/ItemMain.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "state/SaveAside.h"
#include "tests/fuzz/AssetFolder.h"
#include "tests/fuzz/FuzzFinding.h"
#include "tests/state/RecordGuard.h"

using namespace engine;

namespace {

using Store = std::map<std::string, std::string>;

Store Decode(std::string_view input) {
    Store store;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        const std::size_t tab = line.find('\t');
        store[std::string(line.substr(0, tab))] =
            tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return store;
}

// The keys the game saves under: the record, the five worn items and each slot of the bag.
std::vector<std::string> SavedKeys(const PlayerData& hero) {
    std::vector<std::string> keys = {PlayerData::kRecordKey};
    for (const char* place : {"WeaponOne", "WeaponTwo", "Head", "Body", "Backpack"})
        keys.push_back(std::string(PlayerData::kRecordKey) + place);
    for (const auto& slot : hero.inventory->inventory)
        if (slot) keys.push_back(slot->Owner().Name());
    return keys;
}

// Every one of `keys` with its text, and each one's text kept aside.
Store Documents(const PreferenceStore& prefs, const std::vector<std::string>& keys) {
    Store documents;
    for (const auto& key : keys)
        for (const std::string& k : {key, SaveAside::KeyFor(key)})
            if (auto text = prefs.Find(k)) documents[k] = *text;
    return documents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AssetFolder folder("pustosh-fuzz-load-all-",
                                    {std::filesystem::path(PUSTOSH_FUZZ_SCENES) / "HeroAndBag.json"});
    const Store input = Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    Log::Capture log;
    Engine engine;
    AssetLoader::Install(engine, folder.Root());
    engine.SetPrefs(std::make_unique<PreferenceStore>(":memory:"));
    PreferenceStore& prefs = engine.Prefs();
    for (const auto& [key, value] : input)
        prefs.SetString(key, value);
    prefs.WriteOut();

    // A new process: the record starts from its defaults, and the hero restores as it is made.
    const RecordGuard record;
    std::vector<std::string> problems;
    auto scene = SceneLoader(folder.Root()).Load(engine, "HeroAndBag", problems);
    if (!scene)
        FuzzFinding::Report("the scene does not load: " + (problems.empty() ? "" : problems.front()), log);
    engine.RunScene(std::move(scene));
    PlayerData& hero = *engine.GetScene().Find(PlayerData::kRecordKey)->GetComponent<PlayerData>();
    if (!prefs.HasKey(PlayerData::kRecordKey)) hero.LoadAll();

    const std::vector<std::string> keys = SavedKeys(hero);
    for (const auto& key : keys) {
        const auto given = input.find(key);
        const std::string aside = SaveAside::KeyFor(key);
        const auto asideBefore = input.find(aside);
        const std::optional<std::string> asideNow = prefs.Find(aside);
        const bool keptNow = asideNow && (asideBefore == input.end() || asideBefore->second != *asideNow);
        if (keptNow && (given == input.end() || given->second != *asideNow))
            FuzzFinding::Report("\"" + aside + "\" does not hold the text that was under \"" + key + "\"",
                                log);
    }

    std::vector<const ItemMain*> held = {PlayerData::data.weaponOne.Get(), PlayerData::data.weaponTwo.Get(),
                                         PlayerData::data.head.Get(), PlayerData::data.body.Get(),
                                         PlayerData::data.backpack.Get()};
    for (const auto& slot : hero.inventory->inventory)
        if (slot) held.push_back(slot->item.Get());
    for (const ItemMain* item : held)
        if (item && (item->types != item->Class().Name() || item->stack < 1))
            FuzzFinding::Report("the hero holds " + item->DisplayText() + ", a " + item->Class().Name() +
                                    " that says it is a \"" + item->types + "\", in a stack of " +
                                    std::to_string(item->stack),
                                log);

    hero.SaveAll();
    const Store saved = Documents(prefs, keys);
    log.Clear();
    hero.LoadAll();
    hero.SaveAll();
    for (const auto& line : log.Lines())
        if (line.starts_with("Saved game") || line.starts_with("JSON") || line.starts_with("PreferenceStore"))
            FuzzFinding::Report("what SaveAll wrote restores with a problem", log);
    if (const Store again = Documents(prefs, keys); again != saved) {
        for (const auto& [key, text] : again)
            if (saved.count(key) == 0 || saved.at(key) != text)
                FuzzFinding::Report("\"" + key + "\" reads back as something else:\n" + text, log);
        FuzzFinding::Report("a saved document is gone after restoring", log);
    }
    return 0;
}
