#pragma once
// Where the player's data lives: the preference store, the log and the analytics events.
// Tests and automation point it elsewhere with --data-dir or PUSTOSH_DATA_DIR.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    static constexpr const char* kEnvironmentVariable = "PUSTOSH_DATA_DIR";
    static constexpr const char* kPreferenceFile = "prefs.sqlite";
    static constexpr const char* kLogFile = "pustosh.log";
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";

    // The --data-dir value when given, else PUSTOSH_DATA_DIR, else $XDG_DATA_HOME/pustosh, else
    // $HOME/.local/share/pustosh; empty values count as unset. The folder is created when missing;
    // if that fails it is logged and the path returned anyway (the store then keeps to memory).
    static std::filesystem::path Resolve(const std::optional<std::string>& flag);
};

}  // namespace engine
