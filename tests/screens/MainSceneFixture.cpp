#include "tests/screens/MainSceneFixture.h"

#include "engine/assets/AssetLoader.h"
#include "state/PlayerData.h"

using namespace engine;

void MainSceneFixture::SetUp() {
    AssetLoader::Install(engine, PUSTOSH_ASSETS);
    StartMain();
}

void MainSceneFixture::StartMain() {
    RecordGuard::Reset();
    PlayerData::data.language = "RUS";
    Run("Main");
}
