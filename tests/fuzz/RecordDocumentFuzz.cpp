// The hero's saved record, restored as a continued game does when the hero's object is made. Input: the
// document under "Hero". Beyond not crashing:
//   - the record is either restored, or kept as it was with the document kept aside whole: never both
//     lost;
//   - a restored record, saved and restored again, restores without a word and saves the same text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonObject.h"
#include "engine/services/Log.h"
#include "state/PlayerData.h"
#include "state/SaveAside.h"
#include "tests/fuzz/FuzzFinding.h"

using namespace engine;

namespace {

struct Outcome {
    std::optional<std::string> aside;
    std::string record;
};

// A scene of the hero alone: no bag and nothing to wear, so only the record is restored.
Outcome Restore(const std::string& document, const PlayerData::Data& start) {
    Engine engine;
    engine.SetPrefs(std::make_unique<PreferenceStore>(":memory:"));
    PlayerData::data = start;
    engine.Prefs().SetString(PlayerData::kRecordKey, document);
    engine.GetScene().CreateObject(PlayerData::kRecordKey).AddComponent<PlayerData>();
    return {engine.Prefs().Find(SaveAside::KeyFor(PlayerData::kRecordKey)),
            JsonObject::Write(PlayerData::data)};
}

// A game under way, so that a refused document shows if it changed anything.
PlayerData::Data UnderWay() {
    PlayerData::Data d;
    d.health = 60;
    d.rubles = 1234;
    d.weight = 7.5f;
    d.player_name = "Меченый";
    d.time = {3, 23, 59};
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string document(reinterpret_cast<const char*>(data), size);
    Log::Capture log;
    const PlayerData::Data start = UnderWay();
    const std::string before = JsonObject::Write(start);

    const Outcome first = Restore(document, start);
    if (first.aside) {
        if (*first.aside != document)
            FuzzFinding::Report(std::string("a refused record is not kept aside whole\n") + document, log);
        if (first.record != before)
            FuzzFinding::Report(std::string("a refused record changed the hero\n") + first.record, log);
        return 0;
    }

    log.Clear();
    const Outcome second = Restore(first.record, PlayerData::Data{});
    // Only the record's own refusal counts: this scene wears nothing, which its places may say.
    if (second.aside || log.Contains("cannot be restored"))
        FuzzFinding::Report(std::string("the saved record is refused\n") + first.record, log);
    if (second.record != first.record)
        FuzzFinding::Report(std::string("the saved record reads back as something else\n") + first.record +
                                "\n" + second.record,
                            log);
    return 0;
}
