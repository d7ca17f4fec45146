/*
 * Works out the data folder from the flag, the environment and the home folder, in that order,
 * then makes it absolute and creates it. The filesystem calls take an error code, so a failure
 * they report does not throw.
 */
#include "engine/services/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/services/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

fs::path Choose(const std::optional<std::string>& flag) {
    if (flag && !flag->empty()) return *flag;
    if (auto dir = Variable(DataFolder::kEnvironmentVariable)) return *dir;
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (auto xdg = Variable("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "pustosh";
    if (auto home = Variable("HOME")) return fs::path(*home) / ".local" / "share" / "pustosh";
    // If there is no temporary folder either, that path is empty and the fallback is the relative
    // "pustosh", which Resolve then bases on the working folder.
    std::error_code error;
    fs::path fallback = fs::temp_directory_path(error) / "pustosh";
    Log::Write("DataFolder: no HOME; keeping data in " + fallback.string());
    return fallback;
}

}  // namespace

fs::path DataFolder::Resolve(const std::optional<std::string>& flag) {
    fs::path folder = Choose(flag);
    std::error_code error;
    // An absolute path keeps the data in place if the working folder changes later; on error the
    // path stays as chosen.
    if (fs::path absolute = fs::absolute(folder, error); !error) folder = absolute;
    fs::create_directories(folder, error);
    if (error) Log::Write("DataFolder: cannot create " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace engine
