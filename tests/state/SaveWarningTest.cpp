// The shipped main scene over a store that cannot be written: the player is told once, in their
// language, in the game's notice window, and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "state/PlayerData.h"
#include "tests/engine/services/ScratchFolder.h"
#include "tests/screens/MainSceneFixture.h"
#include "windows/Message.h"

using namespace engine;

namespace {
class SaveWarningTest : public MainSceneFixture {
protected:
    SaveWarningTest() {
        std::ofstream(folder / "not-a-folder") << "a file where the data folder should be";
        engine.SetPrefs(std::make_unique<PreferenceStore>(folder / "not-a-folder" / "prefs.sqlite"));
        PlayerData::data.language = "ENG";
    }
    ScratchFolder folder;
};
}  // namespace

TEST_F(SaveWarningTest, AStoreThatCannotBeWrittenIsShownOnceInThePlayersLanguage) {
    backend.RunFor(3.5);  // three autosaves, none of them reaching the file
    std::vector<std::string> notices;
    for (const auto& root : engine.GetScene().Roots())
        if (const auto* window = root->GetComponent<Message>(); window && !root->IsCut() && window->nameText)
            notices.push_back(window->nameText->Text() + ": " + window->descText->Text());
    EXPECT_EQ(notices,
              std::vector<std::string>{"The game is not being saved: The save file cannot be written. "
                                       "You can play on, but what you play is lost when you quit."});
}
