#pragma once
// Everything the executable prepares before the first frame: the data folder (store, log, analytics
// file), the asset folder, the engine with its pointer dispatch and audio playback, and the scene source.
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"

class GameSetup {
public:
    GameSetup(const CommandLine& cl, const char* argv0);

    engine::Engine& GetEngine() { return engine_; }
    engine::AudioSystem& Audio() { return audio_; }
    const std::filesystem::path& AssetsDir() const { return assets_; }
    const std::filesystem::path& DataDir() const { return data_; }

    // Loads every scene and template file and prints each problem; the exit code.
    int Validate(std::ostream& out);
    // Loads the first scene; false (after printing why) when it cannot.
    bool StartScene();

private:
    const CommandLine& cl_;
    std::filesystem::path assets_;
    std::filesystem::path data_;
    engine::Engine engine_;
    engine::SceneLoader loader_;
    // Pointer dispatch and playback, in every run; they go before the engine does.
    engine::UiSystem ui_{engine_};
    engine::AudioSystem audio_{engine_};
};
