// A bag slot restoring its item from the saved document under its key, as a continued game does, then
// saving it again. Input: the document. Beyond not crashing:
//   - the slot holds either a restored item of the kind its `types` names, or the item it held before,
//     untouched, and then the document is kept aside whole: never both lost;
//   - what the slot then saves restores on a fresh slot without a word, and saves the same text again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonObject.h"
#include "engine/services/Log.h"
#include "inventory/InventorySlot.h"
#include "items/Stuff.h"
#include "state/SaveAside.h"
#include "tests/fuzz/FuzzFinding.h"

using namespace engine;

namespace {

InventorySlot& MakeSlot(Engine& engine, const std::string& name) {
    return engine.GetScene().CreateObject(name).AddComponent<InventorySlot>();
}

// What the slot holds after restoring `document` under its key.
ItemMain* Restore(Engine& engine, InventorySlot& slot, const std::string& document) {
    engine.Prefs().SetString(slot.Owner().Name(), document);
    slot.Load();
    return slot.item.Get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string document(reinterpret_cast<const char*>(data), size);
    Log::Capture log;
    Engine engine;
    engine.SetPrefs(std::make_unique<PreferenceStore>(":memory:"));
    PreferenceStore& prefs = engine.Prefs();

    InventorySlot& slot = MakeSlot(engine, "Slot1");
    auto& before = engine.GetScene().CreateObject("Фонарик").AddComponent<Stuff>();
    before.types = "Stuff";
    before.nameRus = "Фонарик";
    slot.item = &before;
    const std::string beforeText = JsonObject::Write(before);

    ItemMain* held = Restore(engine, slot, document);
    const std::optional<std::string> aside = prefs.Find(SaveAside::KeyFor("Slot1"));
    if (held == &before) {
        if (JsonObject::Write(before) != beforeText)
            FuzzFinding::Report(std::string("a refused document changed the item\n") + document, log);
        if (aside != document)
            FuzzFinding::Report(std::string("a refused document is not kept aside whole\n") + document, log);
    } else {
        if (!held) FuzzFinding::Report(std::string("the slot lost its item\n") + document, log);
        if (aside)
            FuzzFinding::Report(std::string("a restored document is kept aside as well\n") + document, log);
        if (held->Class().Name() != held->types)
            FuzzFinding::Report(
                std::string("the restored item is not of the kind its types names\n") + held->Class().Name(),
                log);
    }

    slot.Save();
    const std::string saved = prefs.GetString("Slot1");
    log.Clear();
    InventorySlot& fresh = MakeSlot(engine, "Slot2");
    ItemMain* again = Restore(engine, fresh, saved);
    if (!again || prefs.HasKey(SaveAside::KeyFor("Slot2")) || !log.Lines().empty())
        FuzzFinding::Report(std::string("what the slot saved does not restore\n") + saved, log);
    if (const std::string resaved = JsonObject::Write(*again); resaved != saved)
        FuzzFinding::Report(
            std::string("what the slot saved reads back as something else\n") + saved + "\n" + resaved, log);
    return 0;
}
