/*
 * Loads a shipped scene into the headless engine and lets tests tap and read its objects by path.
 * Positions are looked up afresh for every tap, so moved objects are still hit.
 */
#include "tests/screens/ShippedSceneFixture.h"

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Label.h"

using namespace engine;

void ShippedSceneFixture::Run(const std::string& name) {
    std::vector<std::string> problems;
    auto scene = SceneLoader(PUSTOSH_ASSETS).Load(engine, name, problems);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_NE(scene, nullptr) << (problems.empty() ? "" : problems.front());
    engine.RunScene(std::move(scene));
    backend.Step();
}

Vec2 ShippedSceneFixture::At(const std::string& path) {
    const SceneObject* o = engine.GetScene().Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const Vec3 p = o->WorldPosition();
    return {p.x, p.y};
}

void ShippedSceneFixture::TapOn(const std::string& path) {
    // Checked before At, whose fallback for a missing path would otherwise be tapped as a real
    // position.
    ASSERT_NE(engine.GetScene().Find(path), nullptr) << path;
    backend.Tap(At(path));
    backend.RunFor(0.3);
}

int ShippedSceneFixture::OpenCount(const std::string& name) {
    int n = 0;
    for (const auto& root : engine.GetScene().Roots())
        n += !root->IsCut() && root->Name() == name;
    return n;
}

std::string ShippedSceneFixture::TextOf(const std::string& path) {
    // A missing object and a missing label give the same text, which names the path in the failed
    // comparison.
    const SceneObject* o = engine.GetScene().Find(path);
    const Label* label = o ? o->GetComponent<Label>() : nullptr;
    return label ? label->Text() : "(no label at " + path + ")";
}
