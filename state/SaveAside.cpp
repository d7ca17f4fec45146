/*
 * Passes a stored text to the caller's restore function and, when that refuses it, copies the text
 * to a second key and logs the reason. The first key is not touched here.
 */
#include "state/SaveAside.h"

#include <optional>

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/ControlCharacters.h"
#include "engine/services/Log.h"

void SaveAside::Keep(engine::PreferenceStore& prefs, const std::string& key, const std::string& text,
                     const std::string& why) {
    const std::string aside = KeyFor(key);
    prefs.SetString(aside, text);
    engine::Log::Write("Saved game: \"" + engine::EscapeControlCharacters(key) + "\" cannot be restored (" +
                       engine::EscapeControlCharacters(why) +
                       "); what the scene gave is kept, and the saved text is under \"" +
                       engine::EscapeControlCharacters(aside) + "\"");
}

bool SaveAside::Restore(engine::PreferenceStore& prefs, const std::string& key, const Apply& apply) {
    const std::optional<std::string> text = prefs.Find(key);
    if (!text) return false;
    std::vector<std::string> errors;
    // The first error serves as the reason; "unreadable" stands in when the function gave none.
    if (!apply(*text, errors)) Keep(prefs, key, *text, errors.empty() ? "unreadable" : errors.front());
    // True even after a refusal: it says that the key existed, not that its text was restored.
    return true;
}
