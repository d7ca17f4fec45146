#include "tests/e2e/Playthrough.h"

#include <sqlite3.h>

#include <fstream>

PustoshOutcome Playthrough::Play(const std::string& script, const std::string& scene,
                                 const std::string& window, const std::string& options) {
    const auto file = scratch_ / "script.txt";
    std::ofstream(file) << script;
    std::filesystem::create_directories(Shot(""));
    return RunPustosh("--headless --window " + window + " --data-dir '" + (scratch_ / "data").string() +
                      "' --assets '" + std::string(PUSTOSH_ASSETS) + "' --scene " + scene + " --script '" +
                      file.string() + "' " + options);
}

std::map<std::string, std::string> Playthrough::Store() const {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((scratch_ / "data" / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW)
            out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

nlohmann::json Playthrough::Saved(const std::string& key) const {
    const auto store = Store();
    const auto found = store.find(key);
    if (found == store.end()) return nullptr;
    return nlohmann::json::parse(found->second, nullptr, false);
}

std::filesystem::path Playthrough::Shot(const std::string& name) {
    return std::filesystem::path(PUSTOSH_SHOTS) / name;
}
