#pragma once
// Earlier saves kept beside the live one, in the same store: one every ten minutes of play for the last
// hour, one a day for the last week, and the last games replaced by a loaded generation or an imported
// file. The component, on the main scene's hero, keeps them as the game is played; the static
// operations list them and make one the live save.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameTask.h"
#include "engine/prefs/KeysText.h"
#include "engine/reflect/ClassDescription.h"

namespace engine {
class PreferenceStore;
}

class SaveGenerations : public engine::Component {
public:
    static constexpr float kEverySeconds = 600;
    static constexpr const char* kTenMinutes = "tenMinutes";
    static constexpr const char* kDay = "day";
    static constexpr const char* kReplaced = "replaced";

    struct Entry {
        std::int64_t id = 0;
        std::string kind;
        std::int64_t savedAt = 0;  // seconds since 1970, UTC
        int level = 0;
        int rubles = 0;
        std::string damage;  // empty: it loads
    };

    // Every generation, the newest first.
    static std::vector<Entry> List(engine::PreferenceStore& prefs);
    // Makes `keys` the live save in one commit, keeping the game it replaces as a generation. Nothing
    // changes when `keys` do not restore whole: the problems are returned instead.
    static std::vector<std::string> Replace(engine::PreferenceStore& prefs,
                                            const engine::KeysText::Keys& keys, std::int64_t now);
    // The same for a generation; a damaged one, or one that is gone, is refused.
    static std::vector<std::string> Load(engine::PreferenceStore& prefs, std::int64_t id, std::int64_t now);
    // Keeps the live game as a generation of `kind` in a commit of its own; nothing without a saved game.
    static void Keep(engine::PreferenceStore& prefs, const char* kind, std::int64_t now);
    // The day's generation, unless the newest is from the same day (on the device's clock).
    static void KeepDaily(engine::PreferenceStore& prefs, std::int64_t now);

    void OnEnable() override;

    static void Describe(engine::ClassDescription<SaveGenerations>&) {}

private:
    engine::FrameTask KeepWhilePlaying();
};
