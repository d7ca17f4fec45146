/*
 * Converts a key map to JSON text and back, with the shape of the data checked in FromJson alone.
 */
#include "engine/prefs/KeysText.h"

#include "engine/reflect/JsonText.h"

namespace engine {

nlohmann::ordered_json KeysText::ToJson(const Keys& keys) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // The map iterates in key order and ordered_json keeps insertion order, so members come out
    // sorted by key.
    for (const auto& [key, value] : keys)
        object[key] = value;
    return object;
}

std::optional<KeysText::Keys> KeysText::FromJson(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "the keys are not a JSON object";
        return std::nullopt;
    }
    Keys keys;
    for (const auto& [key, text] : value.items()) {
        // One wrong value refuses the whole set: {"a":"1","b":2} gives nothing, not just "a".
        if (!text.is_string()) {
            error = "the key \"" + JsonText::Cut(key) + "\" holds no text";
            return std::nullopt;
        }
        keys.emplace(key, text.get<std::string>());
    }
    // An empty object gives an empty set, which is distinct from a refusal.
    return keys;
}

std::string KeysText::Write(const Keys& keys) {
    return JsonText::Dump(ToJson(keys));
}

std::optional<KeysText::Keys> KeysText::Read(std::string_view text, std::string& error) {
    nlohmann::json value;
    if (!JsonText::Parse(text, value, error)) return std::nullopt;
    return FromJson(value, error);
}

}  // namespace engine
