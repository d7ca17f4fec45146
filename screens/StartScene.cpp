#include "screens/StartScene.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "engine/services/WebAddress.h"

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

void StartScene::DeleteAllKeys() {
    engine::PreferenceStore& prefs = GetEngine().Prefs();
    prefs.DeleteAll();
    prefs.WriteOut();
    GetEngine().LoadScene("Main");
}

void StartScene::OpenUrl(std::string s) {
    engine::WebAddress::Open(s);
}

void StartScene::Describe(engine::ClassDescription<StartScene>& d) {
    d.Operation("StartGame", &StartScene::StartGame);
    d.Operation("DeleteAllKeys", &StartScene::DeleteAllKeys);
    d.Operation("OpenUrl", &StartScene::OpenUrl);
}
