// The shipped main scene played headless by an automation script, as `--headless --script` plays it:
// music chosen one frame before the script quits has started by then, however fast the machine.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptPlayer.h"
#include "sound/SoundManager.h"
#include "tests/screens/MainSceneFixture.h"

using namespace engine;

namespace {
class ScriptedMusicTest : public MainSceneFixture {
protected:
    AudioSystem audio{engine};
};
}  // namespace

TEST_F(ScriptedMusicTest, MusicAskedForAFrameBeforeQuitHasStarted) {
    std::string error;
    auto script = AutomationScript::Parse(
        "tap Canvas/SettingsButton\ntap Canvas/Settings/PlayShelter\nframes 1\nquit\n", "music.txt", error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script), {});
    while (engine.Running()) {
        player.BeforeFrame(engine);
        if (player.Done()) break;
        backend.Step();
    }
    ASSERT_FALSE(player.Failed()) << player.Error();
    ASSERT_TRUE(SoundManager::current);
    ASSERT_TRUE(SoundManager::current->clip);
    EXPECT_EQ(SoundManager::current->clip->Name(), "GameSounds/Music/Убежище");
    EXPECT_TRUE(SoundManager::current->IsPlaying());
}
