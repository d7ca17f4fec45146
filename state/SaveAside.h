#pragma once
// A saved document the game cannot read is never thrown away: it goes under a key of its own, which no
// save writes, so the next autosave cannot overwrite the only copy of the player's data.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
}

class SaveAside {
public:
    static std::string KeyFor(const std::string& key) { return key + ".damaged"; }
    // Keeps `text` under KeyFor(key) and logs why it could not be restored.
    static void Keep(engine::PreferenceStore& prefs, const std::string& key, const std::string& text,
                     const std::string& why);
    // Hands the text under `key` to `apply`, which restores from it or gives the reasons it could not
    // and leaves everything as it was; a refused text is kept aside. False when there is no such key.
    using Apply = std::function<bool(const std::string& text, std::vector<std::string>& errors)>;
    static bool Restore(engine::PreferenceStore& prefs, const std::string& key, const Apply& apply);
};
