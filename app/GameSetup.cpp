/*
 * Connects the engine to its folders, preference store and scene source, then either checks the
 * assets or starts the first scene. The constructor does all the wiring, so both later calls find
 * the loader and asset folder ready. Problems are gathered as lines of text and printed here, and
 * callers get only an exit code or a bool.
 */
#include "app/GameSetup.h"

#include <iostream>

#include "engine/assets/AssetLoader.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "engine/services/DataFolder.h"
#include "engine/services/FileExchange.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "expeditions/PlaceBook.h"
#include "screens/DebugOnly.h"

namespace {
std::filesystem::path DefaultAssets(const char* argv0) {
    std::error_code ec;
    // The link in /proc leads to the real executable, so the assets are found beside it whatever
    // the working directory: /opt/game/pustosh gives /opt/game/assets. If the link can't be read,
    // argv0 is resolved against the working directory instead.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0);
    return exe.parent_path() / "assets";
}
}  // namespace

// Members are built in the order the class declares them, not the order written here. assets_ must
// stay declared before loader_, which is built from it.
GameSetup::GameSetup(const CommandLine& cl, const char* argv0)
    : cl_(cl),
      assets_(cl.assetsDir ? std::filesystem::path(*cl.assetsDir) : DefaultAssets(argv0)),
      data_(engine::DataFolder::Resolve(cl.dataDir)),
      loader_(assets_) {
    engine::Log::SetFile((data_ / engine::DataFolder::kLogFile).string());
    engine::Analytics::Shared().SetFile(data_ / engine::DataFolder::kAnalyticsFile);
    engine::FileExchange::Shared().SetFolder(data_);
    engine::AssetLoader::Install(engine_, assets_);
    // A validating run sets no preference store, so checking the assets doesn't involve the
    // player's saved data.
    if (!cl.validate)
        engine_.SetPrefs(
            std::make_unique<engine::PreferenceStore>(data_ / engine::DataFolder::kPreferenceFile));
    engine_.SetSceneSource(loader_.Source());
    DebugOnly::SetShown(cl.debug);
    // Seeded before StartScene, so draws made while the first scene loads replay as well.
    if (cl.seed) engine::Random::Shared().Seed(*cl.seed);
}

int GameSetup::Validate(std::ostream& out) {
    auto problems = loader_.ValidateAll(engine_);
    // Adds to the same list, so the count and the exit code cover the place book along with the
    // scenes.
    PlaceBook::Load(engine_, problems);
    for (const auto& p : problems)
        out << p << '\n';
    out << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in " << assets_.string()
        << '\n';
    return problems.empty() ? 0 : 1;
}

bool GameSetup::StartScene() {
    std::vector<std::string> problems;
    auto scene = loader_.Load(engine_, cl_.scene, problems);
    if (!scene) {
        for (const auto& p : problems)
            std::cerr << p << '\n';
        std::cerr << "pustosh: scene '" << cl_.scene << "' could not be loaded\n";
        return false;
    }
    engine_.RunScene(std::move(scene));
    return true;
}
