// The shipped start screen's "new game", tapped where a player taps: with a saved game it asks first and
// only "yes" wipes the game, and with it the record's money and health held in this process. The screen
// speaks the language the player chose last time, and switches it, and its music plays as the player
// left the sound settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "screens/SettingsMemory.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "tests/screens/ShippedSceneFixture.h"

using namespace engine;

namespace {

class StartScreenTest : public ShippedSceneFixture {
protected:
    void SetUp() override {
        AssetLoader::Install(engine, PUSTOSH_ASSETS);
        engine.SetSceneSource([this](Engine& e, const std::string& name) {
            loaded.push_back(name);
            return std::make_unique<Scene>(e, name);
        });
        Open();
    }
    // The mute switches are the process's; the next test starts with sound.
    void TearDown() override {
        SoundManager::muteMusic = false;
        SoundManager::muteSound = false;
    }
    // The start screen afresh, as the game opens it after a restart: the record back at its defaults.
    void Open() {
        PlayerData::data = PlayerData::Data{};
        Run("Start");
    }
    bool Asking() { return OpenCount("ConfirmWindow") > 0; }

    std::vector<std::string> loaded;
};

}  // namespace

TEST_F(StartScreenTest, ANewGameOverASavedOneAsksAndOnlyYesWipesTheGameAndTheRecord) {
    PreferenceStore& prefs = engine.Prefs();
    prefs.SetString("Hero", "{}");
    PlayerData::data.rubles = 7;
    PlayerData::data.health = 1;

    TapOn("Canvas/Menu/NewGame");
    ASSERT_TRUE(Asking());
    TapOn("ConfirmWindow/Panel/Answers/No");
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(prefs.HasKey("Hero"));
    EXPECT_EQ(PlayerData::data.rubles, 7);
    EXPECT_TRUE(loaded.empty());

    TapOn("Canvas/Menu/NewGame");
    TapOn("ConfirmWindow/Panel/Answers/Yes");
    EXPECT_FALSE(prefs.HasKey("Hero"));
    EXPECT_EQ(PlayerData::data.rubles, PlayerData::Data{}.rubles);
    EXPECT_EQ(PlayerData::data.health, PlayerData::Data{}.health);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
}

TEST_F(StartScreenTest, ANewGameWithoutASavedOneStartsAtOnceFromAFreshRecord) {
    PlayerData::data.rubles = 7;
    TapOn("Canvas/Menu/NewGame");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(PlayerData::data.rubles, PlayerData::Data{}.rubles);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
}

TEST_F(StartScreenTest, EnglishRememberedShowsTheScreenItsPanelAndQuestionInEnglishAndItsButtonSwitchesBack) {
    PreferenceStore& prefs = engine.Prefs();
    prefs.SetString(SettingsMemory::kKey, R"({"language":"ENG","music":false,"soundVolume":0.25})");
    prefs.SetString("Hero", "{}");
    Open();
    EXPECT_EQ(PlayerData::data.language, "ENG");
    // The screen has no sound controls: the stored switch and volume reach the sound manager itself.
    EXPECT_TRUE(SoundManager::muteMusic);
    EXPECT_FALSE(SoundManager::muteSound);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 1);
    const std::pair<const char*, const char*> english[] = {
        {"Canvas/Title", "PUSTOSH"},
        {"Canvas/Menu/Continue/Caption", "Continue"},
        {"Canvas/Menu/NewGame/Caption", "New game"},
        {"Canvas/Menu/Load/Caption", "Load"},
        {"Canvas/Menu/Credits/Caption", "Icon authors"},
        {"LoadPanel/Title", "Load"},
        {"LoadPanel/Next/Caption", "Next"},
        {"Canvas/Language/Caption", "RU"},
    };
    for (const auto& [path, text] : english)
        EXPECT_EQ(TextOf(path), text) << path;

    TapOn("Canvas/Menu/Load");
    EXPECT_EQ(TextOf("LoadPanel/Status"), "No saves yet");
    TapOn("LoadPanel/Close");
    TapOn("Canvas/Menu/NewGame");
    ASSERT_TRUE(Asking());
    EXPECT_EQ(TextOf("ConfirmWindow/Panel/Title"), "New game");
    TapOn("ConfirmWindow/Panel/Answers/No");

    // Back to Russian: every text at once, remembered with the settings this screen has no control for.
    TapOn("Canvas/Language");
    EXPECT_EQ(TextOf("Canvas/Menu/NewGame/Caption"), "Новая игра");
    EXPECT_EQ(TextOf("Canvas/Title"), "ПУСТОШЬ");
    EXPECT_EQ(TextOf("Canvas/Language/Caption"), "EN");
    EXPECT_EQ(prefs.GetString(SettingsMemory::kKey),
              R"({"language":"RUS","music":false,"soundVolume":0.25})");
    EXPECT_TRUE(loaded.empty());
}
