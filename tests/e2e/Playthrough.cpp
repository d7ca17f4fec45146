/*
 * Turns a script into one run of the executable in this object's scratch folder and reads back the
 * store it left; plays on one object share that folder, so a later one finds the earlier one's
 * save.
 */
#include "tests/e2e/Playthrough.h"

#include <fstream>

#include "tests/e2e/SavedStore.h"
#include "tests/engine/services/TestSeed.h"

PustoshOutcome Playthrough::Play(const std::string& script, const std::string& scene,
                                 const std::string& window, const std::string& options) {
    const auto file = scratch_ / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the process reads it.
    std::ofstream(file) << script;
    std::filesystem::create_directories(Shot(""));
    return RunPustosh("--headless --window " + window + " --data-dir '" + DataDir().string() +
                      "' --assets '" + std::string(PUSTOSH_ASSETS) + "' --scene " + scene + " --script '" +
                      file.string() + "' --seed " + std::to_string(engine::TestSeed::OfThisRun()) + " " +
                      options);
}

std::map<std::string, std::string> Playthrough::Store() const {
    return ReadSavedStore(DataDir() / "prefs.sqlite");
}

nlohmann::json Playthrough::Saved(const std::string& key) const {
    const auto store = Store();
    const auto found = store.find(key);
    if (found == store.end()) return nullptr;
    // Text that is not JSON gives a discarded value instead of an exception, and that value is not
    // null.
    return nlohmann::json::parse(found->second, nullptr, false);
}

std::filesystem::path Playthrough::Shot(const std::string& name) {
    return std::filesystem::path(PUSTOSH_SHOTS) / name;
}
