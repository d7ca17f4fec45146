#include "tests/screens/MainSceneFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneLoader.h"
#include "state/PlayerData.h"
#include "windows/Message.h"

using namespace engine;

void MainSceneFixture::SetUp() {
    AssetLoader::Install(engine, PUSTOSH_ASSETS);
    StartMain();
}

void MainSceneFixture::StartMain() {
    RecordGuard::Reset();
    PlayerData::data.language = "RUS";
    std::vector<std::string> problems;
    auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine, "Main", problems);
    ASSERT_NE(scene, nullptr) << (problems.empty() ? "" : problems.front());
    engine.RunScene(std::move(scene));
    backend.Step();
}

Vec2 MainSceneFixture::At(const std::string& path) {
    const SceneObject* o = engine.GetScene().Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const Vec3 p = o->WorldPosition();
    return {p.x, p.y};
}
