/*
 * Handles the start screen's choices: continue the saved game, begin a new one or open a web
 * address. The "Hero" key decides whether a saved game exists. NewGame asks before wiping one, and
 * DeleteAllKeys does the wiping, resets the in-memory record and loads the main scene.
 */
#include "screens/StartScene.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "engine/services/WebAddress.h"
#include "screens/SettingsMemory.h"
#include "state/PlayerData.h"
#include "windows/ConfirmMessage.h"

namespace {
const engine::ClassRegistrar<StartScene> registrar("StartScene");
}

void StartScene::StartGame() {
    if (GetEngine().Prefs().HasKey("Hero")) {
        GetEngine().LoadScene("Main");
        engine::Analytics::Shared().LogEvent("load_game");
    } else {
        engine::Analytics::Shared().LogEvent("new_game");
    }
}

// Wipes without asking; NewGame is the way in that asks first.
void StartScene::DeleteAllKeys() {
    engine::PreferenceStore& prefs = GetEngine().Prefs();
    // The player's settings belong to no game: a new one keeps them.
    const bool kept = prefs.HasKey(SettingsMemory::kKey);
    // Read before DeleteAll, which would take it too. The kept flag prevents writing an entry
    // where there was none.
    const std::string settings = prefs.GetString(SettingsMemory::kKey);
    prefs.DeleteAll();
    if (kept) prefs.SetString(SettingsMemory::kKey, settings);
    prefs.WriteOut();
    // The record outlives the scenes: kept, it would carry the old game's money and health into the
    // new one (sell everything, start over, sell again).
    PlayerData::data = PlayerData::Data{};
    GetEngine().LoadScene("Main");
}

void StartScene::NewGame() {
    // With no saved game there is nothing to lose, so the question is skipped.
    if (!GetEngine().Prefs().HasKey("Hero")) return DeleteAllKeys();
    const bool russian = PlayerData::data.IsRussian();
    ConfirmMessage::Ask(GetEngine(), russian ? "Новая игра" : "New game",
                        russian ? "Сохранённая игра будет стёрта: её вещи, деньги и здоровье. Начать заново?"
                                : "The saved game will be wiped: its things, money and health. Start over?",
                        [ref = engine::Ref<StartScene>(*this)] {
                            // The player may answer after this object is gone; the Ref is then
                            // empty and nothing is wiped.
                            if (ref) ref->DeleteAllKeys();
                        });
}

void StartScene::OpenUrl(const std::string& s) {
    engine::WebAddress::Open(s);
}

void StartScene::Describe(engine::ClassDescription<StartScene>& d) {
    d.Operation("StartGame", &StartScene::StartGame);
    d.Operation("DeleteAllKeys", &StartScene::DeleteAllKeys);
    d.Operation("NewGame", &StartScene::NewGame);
    d.Operation("OpenUrl", &StartScene::OpenUrl);
}
