// The sound device on a machine without a sound card: SDL's ALSA driver with a configuration that
// names no card, so its device-watching thread runs and the device never opens.
#if PUSTOSH_HAS_SDL
#include "engine/platform/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/services/Log.h"
#include "tests/engine/services/ScratchFolder.h"

using namespace engine;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool HasAlsaDriver() {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (SDL_strcmp(SDL_GetAudioDriver(i), "alsa") == 0) return true;
    return false;
}

TEST(SdlAudioOutputTest, AFailedDeviceLeavesTheSubsystemForTheEndOfTheGame) {
    if (!HasAlsaDriver()) GTEST_SKIP() << "this SDL has no ALSA driver";
    const ScratchFolder folder;
    std::ofstream(folder / "no-cards.conf").flush();
    const ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    const ScopedEnv cards("ALSA_CONFIG_PATH", (folder / "no-cards.conf").string());
    const SdlLibrary library(0);
    ASSERT_TRUE(library.Ok()) << library.Problem();
    AudioMixer mixer;
    Log::Capture log;
    {
        const SdlAudioOutput output(mixer);
        if (output.Open()) GTEST_SKIP() << "a sound device opened after all";
        EXPECT_TRUE(log.Contains("no sound"));
    }
    // Shutting the subsystem down joins SDL's device-watching thread, which sleeps 100 ms at a time:
    // that is left to SDL_Quit, after the window has closed, and never delays the first frame.
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
#endif
