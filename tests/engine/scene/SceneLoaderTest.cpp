#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/services/ScratchFolder.h"

using namespace engine;

namespace {
class SceneProbe : public Component {
public:
    std::string title;
    int count = 0;
    Ref<SceneProbe> other;
    Ref<SceneObject> prototype;
    Ref<SceneObject> sibling;
    std::vector<Ref<SceneObject>> group;
    static void Describe(ClassDescription<SceneProbe>& d) {
        d.Field("group", &SceneProbe::group);
        d.Field("title", &SceneProbe::title);
        d.Field("count", &SceneProbe::count);
        d.Field("other", &SceneProbe::other);
        d.Field("prototype", &SceneProbe::prototype);
        d.Field("sibling", &SceneProbe::sibling);
    }
};
class UniqueProbe : public Component {
public:
    static void Describe(ClassDescription<UniqueProbe>& d) { d.RequireUniqueObjectNames(); }
};
const ClassRegistrar<SceneProbe> probeRegistrar("SceneProbe");
const ClassRegistrar<UniqueProbe> uniqueRegistrar("UniqueProbe");

const std::string kRoot = std::string(PUSTOSH_FIXTURES) + "/scenes";

bool AnyContains(const std::vector<std::string>& lines, const std::string& a, const std::string& b = "") {
    for (const auto& l : lines)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}
}  // namespace

TEST(SceneLoaderTest, BuildsObjectsFieldsReferencesAndTemplates) {
    Engine engine;
    engine.SetAssets(std::make_unique<AssetLoader>(kRoot));
    SceneLoader loader(kRoot);
    std::vector<std::string> problems;
    auto scene = loader.Load(engine, "Good", problems);
    ASSERT_TRUE(scene) << (problems.empty() ? "" : problems.front());
    engine.RunScene(std::move(scene));

    SceneObject* root = engine.FindWithTag("Keeper");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->localPosition, (Vec3{10, 20, 0}));
    auto* probe = root->GetComponent<SceneProbe>();
    EXPECT_EQ(probe->title, "Привет");
    EXPECT_EQ(probe->count, 3);
    SceneObject* child = engine.GetScene().Find("Root/Child");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(probe->other.Get(), child->GetComponent<SceneProbe>());
    EXPECT_EQ(probe->sibling.Get(), child);
    ASSERT_TRUE(probe->prototype);
    EXPECT_FALSE(probe->prototype->Live()) << "templates are kept apart from the live scene";

    // A copy of the template comes alive; its relative reference follows the copy.
    SceneObject& copy = engine.Copy(*probe->prototype);
    EXPECT_TRUE(copy.Live());
    EXPECT_EQ(copy.GetComponent<SceneProbe>()->count, 9);
    EXPECT_EQ(copy.GetComponent<SceneProbe>()->sibling.Get(), copy.FindChild("Part"));
}

TEST(SceneLoaderTest, ReportsEveryProblemWithFileAndPathAndRefusesTheScene) {
    Engine engine;
    engine.SetAssets(std::make_unique<AssetLoader>(kRoot));
    SceneLoader loader(kRoot);
    std::vector<std::string> problems;
    EXPECT_EQ(loader.Load(engine, "Broken", problems), nullptr);
    const std::string file = "scenes/Broken.json";
    EXPECT_TRUE(AnyContains(problems, "../outside.json", "leaves the asset folder"));
    EXPECT_TRUE(AnyContains(problems, file + ": A", "unknown class 'NoSuchClass'"));
    EXPECT_TRUE(AnyContains(problems, file + ": A", "unknown field 'nosuchfield'"));
    EXPECT_TRUE(AnyContains(problems, file + ": B: SceneProbe.count", "expected a whole number"));
    EXPECT_TRUE(AnyContains(problems, "SceneProbe.other", "'Nowhere/At/All' leads nowhere"));
    EXPECT_TRUE(AnyContains(problems, "two objects named 'B'"));
    EXPECT_TRUE(AnyContains(problems, "UniqueProbe are named 'S'"));
    EXPECT_TRUE(AnyContains(problems, file + ": C", "unknown key 'colour'"));
    EXPECT_TRUE(AnyContains(problems, "SceneProbe.group[1]", "expected a path")) << "and no crash";
    EXPECT_EQ(engine.GetScene().Roots().size(), 0u) << "nothing of a refused scene is live";
}

TEST(SceneLoaderTest, MalformedMissingAndBadlyNamedScenes) {
    Engine engine;
    SceneLoader loader(kRoot);
    const std::pair<const char*, const char*> cases[] = {
        {"Malformed", "malformed JSON"},
        {"Missing", "cannot read the file"},
        {"../scenes/Good", "is not a scene name"},
    };
    for (auto [name, message] : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(loader.Load(engine, name, problems), nullptr) << name;
        EXPECT_TRUE(AnyContains(problems, message)) << name;
    }
}

TEST(SceneLoaderTest, SceneSwitchHappensAtTheEndOfTheFrameAndAFailedOneKeepsTheCurrent) {
    Engine engine;
    engine.SetAssets(std::make_unique<AssetLoader>(kRoot));
    SceneLoader loader(kRoot);
    engine.SetSceneSource(loader.Source());
    engine.GetScene().CreateObject("Old");
    engine.LoadScene("Broken");
    engine.Step(1.0 / 60);
    EXPECT_NE(engine.GetScene().Find("Old"), nullptr);
    engine.LoadScene("Good");
    EXPECT_NE(engine.GetScene().Find("Old"), nullptr);
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.GetScene().Find("Old"), nullptr);
    EXPECT_NE(engine.GetScene().Find("Root"), nullptr);
}

TEST(SceneLoaderTest, TreesNestedTooDeepAreRefusedNotRecursedInto) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    std::string objects = R"({"name": "leaf"})";
    for (int i = 0; i < 200; ++i)
        objects = R"({"name": "n", "children": [)" + objects + "]}";
    std::ofstream(folder / "scenes/Deep.json") << R"({"objects": [)" << objects << "]}";
    Engine engine;
    SceneLoader loader(folder.Path());
    std::vector<std::string> problems;
    EXPECT_EQ(loader.Load(engine, "Deep", problems), nullptr);
    EXPECT_TRUE(AnyContains(problems, "nested more than 64 levels deep"));
}
