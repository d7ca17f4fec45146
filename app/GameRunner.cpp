/*
 * Picks the windowed or the headless loop and drives the engine from it until the game quits, the
 * frame limit is reached or the script ends a run. In both loops the script player acts before
 * each frame, and its screenshots come from an SDL front end. The headless loop steps the engine
 * itself, while the windowed one hands control to the front end and is called back. Runs that get
 * as far as their loop end in Finish, which quits the engine and turns a script failure into the
 * exit code.
 */
#include "app/GameRunner.h"

#include <iostream>
#include <memory>

#include "engine/assets/AssetLoader.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/Letterbox.h"
#if PUSTOSH_HAS_SDL
#include "engine/platform/sdl/SdlFrontEnd.h"
#endif

namespace {
// Quits the engine before looking at the player, so the quit calls run for a failed script too. A
// null player means there was no script, and the result is 0.
int Finish(engine::Engine& engine, const engine::ScriptPlayer* player) {
    engine.Quit();
    if (player && player->Failed()) {
        std::cerr << "pustosh: " << player->Error() << '\n';
        return 1;
    }
    return 0;
}
}  // namespace

int GameRunner::Run(std::optional<engine::AutomationScript> script) {
#if PUSTOSH_HAS_SDL
    if (!cl_.headless) return RunWindowed(std::move(script));
#else
    if (!cl_.headless) std::cerr << "pustosh: this build has no window; running headless\n";
#endif
    return RunHeadless(std::move(script));
}

int GameRunner::RunHeadless(std::optional<engine::AutomationScript> script) {
    engine::Engine& engine = setup_.GetEngine();
    engine::HeadlessBackend backend(engine);
    // Set before the first step, so that even the first frame sees the size asked for and not the
    // engine's own default.
    engine.SetScreenSize(engine::Letterbox(cl_.windowWidth, cl_.windowHeight).ScreenSize());
    if (!script) {
        // With --frames 3 the steps run for frame 0, 1 and 2; with 0 none runs; with the default
        // -1 only the engine's own quitting ends the loop.
        for (int frame = 0; engine.Running() && (cl_.frames < 0 || frame < cl_.frames); ++frame)
            backend.Step();
        return Finish(engine, nullptr);
    }
    // Stays empty in a build without SDL, and the player is handed it like that.
    engine::ScriptPlayer::Screenshot screenshot;
#if PUSTOSH_HAS_SDL
    // Made on the first screenshot, so that runs without one start no drawing at all.
    std::unique_ptr<engine::SdlFrontEnd> offscreen;
    // Holds offscreen by reference, so offscreen must outlive the player. It does because it is
    // declared first and so destroyed last. Later screenshots reuse the same front end.
    screenshot = [&](const std::filesystem::path& file, std::string& whyNot) {
        if (!offscreen)
            offscreen = std::make_unique<engine::SdlFrontEnd>(engine, setup_.AssetsDir(),
                                                              engine::SdlFrontEnd::Mode::Offscreen, nullptr,
                                                              cl_.windowWidth, cl_.windowHeight);
        return offscreen->Screenshot(file, whyNot);
    };
#endif
    engine::ScriptPlayer player(std::move(*script), screenshot);
    // Done is asked between BeforeFrame and Step, so once the script is finished no further frame
    // runs.
    while (engine.Running()) {
        player.BeforeFrame(engine);
        if (player.Done()) break;
        backend.Step();
    }
    return Finish(engine, &player);
}

#if PUSTOSH_HAS_SDL
int GameRunner::RunWindowed(std::optional<engine::AutomationScript> script) {
    engine::Engine& engine = setup_.GetEngine();
    // Frames here take real time: a clip is ready when it has been read, and no frame waits for it.
    engine::AssetLoader::Of(engine).SetClipLoading(engine::AssetLoader::ClipLoading::Background);
    // Declared before the player, whose screenshot callback refers to it, so that it is destroyed
    // after the player.
    engine::SdlFrontEnd frontEnd(engine, setup_.AssetsDir(), engine::SdlFrontEnd::Mode::Window,
                                 &setup_.Audio().Mixer(), cl_.windowWidth, cl_.windowHeight);
    if (!frontEnd.Ok()) {
        std::cerr << "pustosh: " << frontEnd.Problem() << " (--headless runs without a window)\n";
        return 1;
    }
    std::unique_ptr<engine::ScriptPlayer> player;
    if (script)
        player = std::make_unique<engine::ScriptPlayer>(
            std::move(*script), [&](const std::filesystem::path& file, std::string& whyNot) {
                return frontEnd.Screenshot(file, whyNot);
            });
    // After its last step the game goes on in the window; a failed step ends the run.
    frontEnd.Run(
        [&] {
            // Without a script there is nothing to play and the limit from --frames applies. With
            // one, the callback returns true while steps remain, and the limit passed below is -1,
            // so --frames has no effect.
            if (!player) return false;
            player->BeforeFrame(engine);
            if (player->Failed()) engine.Quit();
            return !player->Done();
        },
        player ? -1 : cl_.frames);
    return Finish(engine, player.get());
}
#endif
