#include "tests/screens/MainSceneFixture.h"

#include "engine/assets/AssetLoader.h"

using namespace engine;

// The record is fresh already (the fixture's guard), and Russian: what a derived fixture set is kept.
void MainSceneFixture::SetUp() {
    AssetLoader::Install(engine, PUSTOSH_ASSETS);
    Run("Main");
}

void MainSceneFixture::StartMain() {
    RecordGuard::Reset();
    Run("Main");
}
