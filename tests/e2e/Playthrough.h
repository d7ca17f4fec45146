#pragma once
// One scripted run of the real game, headless, in a fresh data folder, and the saved store it left.
// Screenshots a script names with a bare file name land in the build's screenshot folder, where they
// are kept for people to look at.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/PustoshProcess.h"
#include "tests/engine/services/ScratchFolder.h"

class Playthrough {
public:
    // `window` is the screen the game lays out for ("1280x720", "2400x1080"); `options` more of the
    // command line ("--debug").
    PustoshOutcome Play(const std::string& script, const std::string& scene = "Start",
                        const std::string& window = "1280x720", const std::string& options = "");
    // Every key and value of the saved game, read straight from the file.
    std::map<std::string, std::string> Store() const;
    // The saved document under `key`; null when there is none.
    nlohmann::json Saved(const std::string& key) const;
    // The game's data folder: the store, the log and the analytics events.
    std::filesystem::path DataDir() const { return scratch_ / "data"; }
    // Where a screenshot of that name is kept.
    static std::filesystem::path Shot(const std::string& name);

private:
    engine::ScratchFolder scratch_;
};
