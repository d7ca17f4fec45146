#pragma once
// A set of keys with their values as one JSON object of texts: how a generation keeps a whole saved
// game, and the heart of an exported save file.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class KeysText {
public:
    using Keys = std::map<std::string, std::string>;

    static nlohmann::ordered_json ToJson(const Keys& keys);
    // Nothing, with the reason in `error`, unless `value` is an object whose every value is a text.
    static std::optional<Keys> FromJson(const nlohmann::json& value, std::string& error);

    static std::string Write(const Keys& keys);
    static std::optional<Keys> Read(std::string_view text, std::string& error);
};

}  // namespace engine
