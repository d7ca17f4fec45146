// The shipped start screen's "new game", tapped where a player taps: with a saved game it asks first and
// only "yes" wipes the game, and with it the record's money and health held in this process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "state/PlayerData.h"
#include "tests/state/RecordGuard.h"

using namespace engine;

namespace {

class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetLoader::Install(engine, PUSTOSH_ASSETS);
        engine.SetSceneSource([this](Engine& e, const std::string& name) {
            loaded.push_back(name);
            return std::make_unique<Scene>(e, name);
        });
        std::vector<std::string> problems;
        auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine, "Start", problems);
        ASSERT_NE(scene, nullptr) << (problems.empty() ? "" : problems.front());
        engine.RunScene(std::move(scene));
        backend.Step();
    }

    void TapOn(const std::string& path) {
        const SceneObject* o = engine.GetScene().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Vec3 p = o->WorldPosition();
        backend.Tap({p.x, p.y});
        backend.RunFor(0.3);
    }
    bool Asking() {
        for (const auto& root : engine.GetScene().Roots())
            if (!root->IsCut() && root->Name() == "ConfirmWindow") return true;
        return false;
    }

    Engine engine;
    RecordGuard record;
    UiSystem ui{engine};
    HeadlessBackend backend{engine};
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
