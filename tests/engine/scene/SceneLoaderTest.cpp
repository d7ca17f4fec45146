/*
 * Loads scene files, from the fixtures or written into a scratch folder, and checks both the
 * scenes built and the problems reported. Load returns a scene that is not yet live, or null with
 * its reasons added to the caller's list; RunScene, or a scene switch at the end of a frame, makes
 * a scene live. Probe components registered below give the files something to fill in: plain
 * values, references, a list of references and a binding. Later tests cover included pieces, their
 * cycles and depth, and ValidateAll, which checks the whole folder rather than one scene.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Binding.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/services/ScratchFolder.h"

using namespace engine;

namespace {
// Has a plain text and number, a reference to a component, references to objects and a list of
// them, so one class reaches the different ways a value is read or a path is followed.
class SceneProbe : public Component {
public:
    std::string title;
    int count = 0;
    Ref<SceneProbe> other;
    Ref<SceneObject> prototype;
    Ref<SceneObject> sibling;
    // A list, so that a wrong entry can be reported by its index, as in group[1].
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
// Has no fields; it only asks that the objects carrying it have different names, which the broken
// fixture violates with two called 'S'.
class UniqueProbe : public Component {
public:
    static void Describe(ClassDescription<UniqueProbe>& d) { d.RequireUniqueObjectNames(); }
};
// Offers one operation with a whole-number argument and one with a real one, so a binding's
// argument can be checked against the type of what it calls.
class BindingProbe : public Component {
public:
    Binding onTap;
    // Empty on purpose: the tests look at how the binding is checked, not at a call.
    void Take(int) {}
    void TakeReal(float) {}
    static void Describe(ClassDescription<BindingProbe>& d) {
        d.Field("onTap", &BindingProbe::onTap);
        d.Operation("Take", &BindingProbe::Take);
        d.Operation("TakeReal", &BindingProbe::TakeReal);
    }
};
// The texts given here are the class names that scene files use under "class".
const ClassRegistrar<SceneProbe> probeRegistrar("SceneProbe");
const ClassRegistrar<BindingProbe> bindingProbeRegistrar("BindingProbe");
const ClassRegistrar<UniqueProbe> uniqueRegistrar("UniqueProbe");

const std::string kRoot = std::string(PUSTOSH_FIXTURES) + "/scenes";

// Both texts must stand in the same line, so a path from one problem cannot pair with the message
// of another. Left out, the second is empty, and an empty text is found in any line.
bool AnyContains(const std::vector<std::string>& lines, const std::string& a, const std::string& b = "") {
    for (const auto& l : lines)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}
}  // namespace

TEST(SceneLoaderTest, BuildsObjectsFieldsReferencesAndTemplates) {
    Engine engine;
    AssetLoader::Install(engine, kRoot);
    SceneLoader loader(kRoot);
    std::vector<std::string> problems;
    // The scene is built apart from the engine's own and becomes the current one only when
    // RunScene takes it over.
    auto scene = loader.Load(engine, "Good", problems);
    ASSERT_TRUE(scene) << (problems.empty() ? "" : problems.front());
    engine.RunScene(std::move(scene));

    // Found by tag, while the child below is found by its path from the root; the child is found
    // although it is inactive.
    SceneObject* root = engine.FindWithTag("Keeper");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->localPosition, (Vec3{10, 20, 0}));
    EXPECT_EQ(root->anchor, (Anchor{Anchor::Axis::End, Anchor::Axis::Start}));
    auto* probe = root->GetComponent<SceneProbe>();
    EXPECT_EQ(probe->title, "Привет");
    EXPECT_EQ(probe->count, 3);
    SceneObject* child = engine.GetScene().Find("Root/Child");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->ActiveSelf());
    // The reference is to a component, so it must give the child's SceneProbe and not the child
    // itself, as sibling does.
    EXPECT_EQ(probe->other.Get(), child->GetComponent<SceneProbe>());
    EXPECT_EQ(probe->sibling.Get(), child);
    ASSERT_TRUE(probe->prototype);
    EXPECT_FALSE(probe->prototype->Live()) << "templates are kept apart from the live scene";

    // A copy of the template comes alive; its relative reference follows the copy.
    SceneObject& copy = engine.Copy(*probe->prototype);
    EXPECT_TRUE(copy.Live());
    EXPECT_EQ(copy.GetComponent<SceneProbe>()->count, 9);
    // Must be the copy's own Part. Pointing at the template's Part would tie the live object to
    // one that is not in the scene.
    EXPECT_EQ(copy.GetComponent<SceneProbe>()->sibling.Get(), copy.FindChild("Part"));
}

TEST(SceneLoaderTest, ReportsEveryProblemWithFileAndPathAndRefusesTheScene) {
    Engine engine;
    AssetLoader::Install(engine, kRoot);
    SceneLoader loader(kRoot);
    std::vector<std::string> problems;
    // One load has to gather all the problems below: stopping at the first would make an author
    // mend a scene one message at a time.
    EXPECT_EQ(loader.Load(engine, "Broken", problems), nullptr);
    const std::string file = "scenes/Broken.json";
    // Each check pairs the place, given as file, object path and field where there is one, with
    // the message, since a message without its place would be hard to act on.
    EXPECT_TRUE(AnyContains(problems, "../outside.json", "leaves the asset folder"));
    EXPECT_TRUE(AnyContains(problems, file + ": A", "unknown class 'NoSuchClass'"));
    EXPECT_TRUE(AnyContains(problems, file + ": A", "unknown field 'nosuchfield'"));
    EXPECT_TRUE(AnyContains(problems, file + ": B: SceneProbe.count", "expected a whole number"));
    EXPECT_TRUE(AnyContains(problems, "SceneProbe.other", "'Nowhere/At/All' leads nowhere"));
    EXPECT_TRUE(AnyContains(problems, "two objects named 'B'"));
    EXPECT_TRUE(AnyContains(problems, "UniqueProbe are named 'S'"));
    EXPECT_TRUE(AnyContains(problems, file + ": C", "unknown key 'colour'"));
    EXPECT_TRUE(AnyContains(problems, file + ": D: anchor", "not an anchor name: \"Upward\""));
    EXPECT_TRUE(AnyContains(problems, file + ": E: upright: anchor", "not an anchor name: \"Sideways\""));
    EXPECT_TRUE(AnyContains(problems, file + ": E: upright", "unknown key 'colour'"));
    EXPECT_TRUE(AnyContains(problems, file + ": F: upright", "an upright place is"));
    EXPECT_TRUE(AnyContains(problems, "SceneProbe.group[1]", "expected a path")) << "and no crash";
    // The refused scene is dropped as a whole, also its objects that had nothing wrong.
    EXPECT_EQ(engine.GetScene().Roots().size(), 0u) << "nothing of a refused scene is live";
}

TEST(SceneLoaderTest, MalformedMissingAndBadlyNamedScenes) {
    Engine engine;
    SceneLoader loader(kRoot);
    // The last name would lead back to the same Good scene that loads under its plain name, so it
    // is refused for its form and not because a file is lacking.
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

TEST(SceneLoaderTest, AFolderInTheSceneFilesPlaceCannotBeRead) {
    ScratchFolder folder;
    // Something does exist at the path, so a test for existence is not enough; on some systems a
    // directory can even be opened as a stream and fails only when read.
    std::filesystem::create_directories(folder / "scenes" / "Folder.json");
    Engine engine;
    std::vector<std::string> problems;
    EXPECT_EQ(SceneLoader(folder.Path()).Load(engine, "Folder", problems), nullptr);
    EXPECT_TRUE(AnyContains(problems, "scenes/Folder.json", "cannot read the file"));
}

TEST(SceneLoaderTest, SceneSwitchHappensAtTheEndOfTheFrameAndAFailedOneKeepsTheCurrent) {
    Engine engine;
    AssetLoader::Install(engine, kRoot);
    SceneLoader loader(kRoot);
    // From here on the engine gets its scenes by name through the loader, so LoadScene needs
    // nothing but the name.
    engine.SetSceneSource(loader.Source());
    engine.GetScene().CreateObject("Old");
    engine.LoadScene("Broken");
    engine.Step(1.0 / 60);
    // Broken is refused during the step, and the scene in play must survive that.
    EXPECT_NE(engine.GetScene().Find("Old"), nullptr);
    engine.LoadScene("Good");
    // Asking for a scene changes nothing yet: code still running in this frame can go on using its
    // objects. The step below makes the switch.
    EXPECT_NE(engine.GetScene().Find("Old"), nullptr);
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.GetScene().Find("Old"), nullptr);
    EXPECT_NE(engine.GetScene().Find("Root"), nullptr);
}

TEST(SceneLoaderTest, TreesNestedTooDeepAreRefusedNotRecursedInto) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    // Built from the inside out: each pass wraps the text so far as the only child of a new
    // object. A hundred passes give 101 levels of objects against a limit of 64. In JSON each pass
    // adds two levels, an object and an array, so the whole is 203 deep and stays under the
    // reader's 256.
    std::string objects = R"({"name": "leaf"})";
    for (int i = 0; i < 100; ++i)  // deeper than any screen, within what the JSON reader takes
        objects = R"({"name": "n", "children": [)" + objects + "]}";
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the loader reads it.
    std::ofstream(folder / "scenes/Deep.json") << R"({"objects": [)" << objects << "]}";
    Engine engine;
    SceneLoader loader(folder.Path());
    std::vector<std::string> problems;
    EXPECT_EQ(loader.Load(engine, "Deep", problems), nullptr);
    EXPECT_TRUE(AnyContains(problems, "nested more than 64 levels deep"));
}

namespace {
// A scratch asset folder: each entry is a file path and its text.
void WriteFiles(const ScratchFolder& folder,
                std::initializer_list<std::pair<const char*, const char*>> files) {
    // The entries are bare pointers, so a text built on the spot must live until the call returns,
    // which temporaries in the call's own argument do.
    for (const auto& [path, text] : files) {
        // Made from the file's own path, so entries can name subfolders in any order.
        std::filesystem::create_directories((folder / path).parent_path());
        // The temporary stream is closed here, file by file, so the texts can be read as soon as
        // the call returns.
        std::ofstream(folder / path) << text;
    }
}
}  // namespace

TEST(SceneLoaderTest, IncludedPiecesStandWhereTheyAreIncludedWithRelativeReferencesFromThere) {
    ScratchFolder folder;
    WriteFiles(folder, {
                           {"scenes/Main.json", R"({"objects": [
            {"name": "Canvas", "children": [{"name": "Messager"}, {"include": "scenes/main/Page.json"}]},
            {"include": "scenes/main/Top.json"}]})"},
                           {"scenes/main/Page.json", R"({"objects": [
            {"name": "Page", "components": [{"class": "SceneProbe", "sibling": "../Messager",
                                             "other": "./Slot"}],
             "children": [{"include": "scenes/main/Slot.json"}]}]})"},
                           {"scenes/main/Slot.json",
                            R"({"objects": [{"name": "Slot", "components": [{"class": "SceneProbe",
            "title": "slot", "sibling": "../../Messager"}]}]})"},
                           {"scenes/main/Top.json", R"({"objects": [{"name": "Alpha"}, {"name": "Beta"}]})"},
                       });
    // No AssetLoader is installed: the scene uses only names, components and references, which the
    // loader handles by itself.
    Engine engine;
    SceneLoader loader(folder.Path());
    std::vector<std::string> problems;
    auto scene = loader.Load(engine, "Main", problems);
    ASSERT_TRUE(scene) << (problems.empty() ? "" : problems.front());
    // Canvas, and the two objects of Top.json, which take the place of their include entry without
    // a parent of their own.
    ASSERT_EQ(scene->Roots().size(), 3u);
    EXPECT_NE(scene->Find("Alpha"), nullptr);
    EXPECT_NE(scene->Find("Beta"), nullptr);
    SceneObject* page = scene->Find("Canvas/Page");
    SceneObject* slot = scene->Find("Canvas/Page/Slot");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(slot, nullptr);
    // From Canvas/Page, one step up is Canvas, so "../Messager" is Canvas/Messager, an object that
    // Page.json itself does not contain.
    EXPECT_EQ(page->GetComponent<SceneProbe>()->sibling.Get(), scene->Find("Canvas/Messager"));
    EXPECT_EQ(page->GetComponent<SceneProbe>()->other.Get(), slot->GetComponent<SceneProbe>());
    // From Canvas/Page/Slot it takes two steps up to reach Canvas. The path is followed in the
    // finished tree, through two files, not inside Slot.json alone.
    EXPECT_EQ(slot->GetComponent<SceneProbe>()->sibling.Get(), scene->Find("Canvas/Messager"));
    EXPECT_TRUE(loader.ValidateAll(engine).empty()) << "pieces are not scenes of their own";
}

TEST(SceneLoaderTest, BadIncludesAreNamedWithTheIncludingFileAndPath) {
    ScratchFolder folder;
    // Kept in a named string, since the list below takes only a pointer to its text.
    std::string deep = R"({"objects": [{"include": "scenes/deep/1.json"}]})";
    WriteFiles(folder,
               {
                   {"scenes/Main.json",
                    R"({"include": ["templates/none.json"], "objects": [{"name": "Canvas", "children": [
            {"include": "scenes/main/Missing.json"},
            {"include": "scenes/main/Loop.json"},
            {"include": "scenes/main/Faulty.json"},
            {"include": "scenes/main/Keys.json"},
            {"include": "scenes/main/Deep.json"},
            {"include": 7},
            {"include": "scenes/main/Faulty.json", "name": "extra"}]}]})"},
                   {"scenes/main/Loop.json",
                    R"({"objects": [{"name": "L", "children": [{"include": "scenes/main/Loop2.json"}]}]})"},
                   {"scenes/main/Loop2.json", R"({"objects": [{"include": "scenes/main/Loop.json"}]})"},
                   {"scenes/main/Faulty.json",
                    R"({"objects": [{"name": "F", "components": [{"class": "SceneProbe", "count": "x",
            "sibling": "../Nowhere"}]}]})"},
                   {"scenes/main/Keys.json", R"({"objects": [], "colour": 1})"},
                   {"scenes/main/Deep.json", deep.c_str()},
                   {"scenes/main/Stray.json", R"({"objects": []})"},
               });
    // A chain in which each file includes the next, up to a file 11 that is not written. With
    // Deep.json as the first level, 8.json is already the ninth, so the limit is passed before the
    // missing end is reached.
    for (int i = 1; i <= 10; ++i)
        WriteFiles(folder,
                   {{("scenes/deep/" + std::to_string(i) + ".json").c_str(),
                     (R"({"objects": [{"include": "scenes/deep/)" + std::to_string(i + 1) + R"(.json"}]})")
                         .c_str()}});
    Engine engine;
    SceneLoader loader(folder.Path());
    std::vector<std::string> problems;
    EXPECT_EQ(loader.Load(engine, "Main", problems), nullptr);
    // A problem inside a piece names the piece, then the scene that includes it, then the object's
    // path in the finished tree: Canvas comes from Main.json, F from the piece.
    const std::string faulty = "scenes/main/Faulty.json (included from scenes/Main.json): Canvas/F";
    EXPECT_TRUE(
        AnyContains(problems, "scenes/main/Missing.json (included from scenes/Main.json)", "cannot read"));
    EXPECT_TRUE(AnyContains(problems, "templates/none.json (included from scenes/Main.json)", "cannot read"));
    // The chain runs from the scene to the file that comes round again, so the entry to take out
    // can be read from the message.
    EXPECT_TRUE(AnyContains(problems,
                            "include cycle: scenes/Main.json -> scenes/main/Loop.json -> "
                            "scenes/main/Loop2.json -> scenes/main/Loop.json"));
    EXPECT_TRUE(AnyContains(problems, faulty + ": SceneProbe.count", "expected a whole number"));
    EXPECT_TRUE(AnyContains(problems, faulty + ": SceneProbe.sibling", "'../Nowhere' leads nowhere"));
    EXPECT_TRUE(AnyContains(problems, "scenes/main/Keys.json (included from scenes/Main.json)",
                            "unknown key 'colour'"));
    EXPECT_TRUE(AnyContains(problems, "includes nested more than 8 levels deep"));
    // Main.json has two such entries: one whose value is a number, and one that adds a name beside
    // the path.
    EXPECT_TRUE(AnyContains(problems, "scenes/Main.json: Canvas: an include entry is"));

    // Unlike Load, this looks at the folder as a whole, which is how a piece that no scene asks
    // for can be noticed.
    const auto all = loader.ValidateAll(engine);
    EXPECT_TRUE(AnyContains(all, "scenes/main/Stray.json: a scene piece that no scene includes"));
    // Main.json is refused, yet its includes still count, so one faulty scene does not make its
    // pieces look unused.
    EXPECT_FALSE(AnyContains(all, "scenes/main/Faulty.json: a scene piece that no scene includes"));
    EXPECT_TRUE(AnyContains(all, faulty + ": SceneProbe.count")) << "--validate checks pieces";
}

TEST(SceneLoaderTest, HostileValuesAndRepeatedKeysAreShortProblemsNotCrashes) {
    // The same brackets as in the component tests, here inside a whole scene file.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // The binding cases are numbers JSON itself accepts but the operation cannot take: 3000000000
    // is above the 32-bit limit of 2147483647, and 1e300 is far beyond the largest float, about
    // 3.4e38. A key given twice is refused at any level, and the path says which object holds it.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"class": "SceneProbe", "count": 1e400}]}]})",
         "at /objects/0/components/0/count: the number 1e400 is out of range"},
        {R"({"objects": [{"name": "A", "position": [-1e400, 0, 0]}]})", "the number -1e400 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"class": "SceneProbe", "title": )" + deep + "}]}]}",
         "values nested more than 256 levels deep"},
        {R"({"objects": [{"name": "A", "components": [{"class": "SceneProbe", "count": )" +
             std::string(50, '[') + std::string(50, ']') + "}]}]}",
         "expected a whole number (32-bit), got [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[…"},
        {R"({"objects": [{"name": "A"}], "objects": []})", "at /: the key 'objects' appears twice"},
        {R"({"objects": [{"name": "A", "components": [{"class": "BindingProbe",
             "onTap": {"target": "A", "call": "Take", "arg": 3000000000}}]}]})",
         "A: BindingProbe.onTap: 'A': 'Take' expects a whole-number argument"},
        {R"({"objects": [{"name": "A", "components": [{"class": "BindingProbe",
             "onTap": {"target": "A", "call": "TakeReal", "arg": 1e300}}]}]})",
         "A: BindingProbe.onTap: 'A': 'TakeReal' expects a number argument"},
        {R"({"objects": [{"name": "A", "name": "B"}]})", "at /objects/0: the key 'name' appears twice"},
        {R"({"objects": [{"name": "A", "components": [{"class": "SceneProbe", "count": 1, "count": 2}]}]})",
         "at /objects/0/components/0: the key 'count' appears twice"},
    };
    for (const auto& [text, message] : cases) {
        // A folder and an engine of its own for each case, so the problems found belong to that
        // one text.
        ScratchFolder folder;
        std::filesystem::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes/Hostile.json") << text;
        Engine engine;
        SceneLoader loader(folder.Path());
        std::vector<std::string> problems;
        EXPECT_EQ(loader.Load(engine, "Hostile", problems), nullptr) << message;
        EXPECT_TRUE(AnyContains(problems, "scenes/Hostile.json: ", message)) << message;
        // The limit holds for every message, also when the value refused has 100000 brackets.
        for (const auto& p : problems)
            EXPECT_LT(p.size(), 300u) << p.substr(0, 300);
    }
}

TEST(SceneLoaderTest, FoldersLinkedIntoTheAssetFolderAreCheckedAsTheGameLoadsThem) {
    ScratchFolder folder;
    WriteFiles(folder, {
                           {"assets/scenes/Main.json", R"({"include": ["templates/things.json"], "objects": [
            {"name": "Canvas", "children": [{"include": "scenes/main/Page.json"}]}]})"},
                           {"elsewhere/templates/things.json", R"({"templates": [{"name": "Thing"}]})"},
                           {"elsewhere/main/Page.json", R"({"objects": [{"name": "Page"}]})"},
                       });
    // Two links, one for a folder of templates and one for a folder of pieces, because the scene
    // reaches them in different ways: by its include list and by an entry among the children.
    std::filesystem::create_directory_symlink(folder / "elsewhere/templates", folder / "assets/templates");
    std::filesystem::create_directory_symlink(folder / "elsewhere/main", folder / "assets/scenes/main");
    // A link back up must not make the check walk for ever.
    std::filesystem::create_directory_symlink(folder / "assets/scenes", folder / "elsewhere/main/loop");
    Engine engine;
    SceneLoader loader(folder / "assets");
    std::vector<std::string> problems;
    // The loader opens files by path, and the system follows the links, so loading works; the
    // check after it has to agree.
    ASSERT_TRUE(loader.Load(engine, "Main", problems)) << (problems.empty() ? "" : problems.front());
    // A walk that passed over linked folders would not see these files, and one that followed
    // every link would go round through main/loop without end.
    const auto all = loader.ValidateAll(engine);
    // Any problem at all fails the test, each with its own text, rather than one failure that
    // gives only a count.
    for (const auto& p : all)
        ADD_FAILURE() << p;
}
