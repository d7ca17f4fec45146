/*
 * Sets up a small scene by hand on the headless backend and checks which windows a Messager opens,
 * in what order, with what texts and what log lines. Each test asks for a notice, either from the
 * factory directly or through a MessagerComponent, then reads the resulting windows back from the
 * scene roots. The captured log serves as the record of events, since beeps and window creation
 * both leave lines there. The tests share the static Message::orderCounter and PlayerData::data,
 * and the expected numbers hold only if the counter stands at 50 when a test begins.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "state/PlayerData.h"
#include "tests/state/RecordGuard.h"
#include "tests/windows/WindowTemplate.h"
#include "windows/Message.h"
#include "windows/Messager.h"
#include "windows/MessagerComponent.h"

using namespace engine;

namespace {

// A window that says when it is made, so the test sees what came before it.
class ProbeMessage : public Message {
public:
    void OnCreate() override {
        Message::OnCreate();
        Log::Write("window created");
    }
    static void Describe(ClassDescription<ProbeMessage>& d) { d.Inherit<Message>(); }
};
// Built during static initialisation, so the class is registered under its name before any test
// runs.
const ClassRegistrar<ProbeMessage> registrar("ProbeMessage");

// No sound manager here: each request for a sound shows as one line naming it.
class MessagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerData::data.language = "RUS";

        SceneObject& cam = scene.CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.localPosition = {640, 360, 0};
        camera = &cam.AddComponent<Camera>();

        SceneObject& f = scene.CreateObject("Messager");
        f.SetTag("Messager");
        f.localPosition = {640, 300, 0};
        factory = &f.AddComponent<Messager>();

        // The template carries the name "Notice", which is also what Windows() looks for among the
        // roots.
        factory->message =
            Ref<Message>(WindowTemplate::Make<ProbeMessage>(scene, "Notice", "обычное", "Сведения"));
    }

    // Roots are read in order, and the tests rely on that order being the one in which the windows
    // opened.
    std::vector<Message*> Windows() const {
        std::vector<Message*> out;
        for (const auto& root : scene.Roots())
            if (root->Name() == "Notice" && !root->IsCut()) out.push_back(root->GetComponent<Message>());
        return out;
    }

    // Follows the canvas pointer unchecked, so it is for windows made from a template that has a
    // canvas.
    static int OrderOf(const Message& window) { return window.Owner().GetComponent<Canvas>()->sortingOrder; }

    int Beeps() const { return log.Count("\"art_beep1\""); }

    // Windows() returns its own vector, so closing a window cannot disturb the loop.
    void CloseAll() {
        for (Message* w : Windows())
            w->CloseMessage();
        backend.Step();
    }

    // Declared before the engine, so it captures from the engine's construction on and, as members
    // die in reverse order, outlives it.
    Log::Capture log;
    Engine engine;
    RecordGuard record;
    HeadlessBackend backend{engine};
    Scene& scene = engine.GetScene();
    Camera* camera = nullptr;
    Messager* factory = nullptr;
};

}  // namespace

// With both windows closed the counter stays at 52, so the third takes 52 and leaves 53.
TEST_F(MessagerTest, WindowsStackFromFiftyAndClosingNeverLowersTheCounter) {
    factory->SendStandartMessage("a", "");
    factory->SendStandartMessage("b", "");
    auto first = Windows();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(OrderOf(*first[0]), 50);
    EXPECT_EQ(OrderOf(*first[1]), 51);

    CloseAll();
    EXPECT_TRUE(Windows().empty());
    factory->SendStandartMessage("c", "");
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(OrderOf(*Windows()[0]), 52);
    EXPECT_EQ(Message::orderCounter, 53);
}

// Adding one to the largest int would overflow, so the counter restarts at 50 and the next window
// takes that.
TEST_F(MessagerTest, CounterGoesBackToFiftyAfterTheLargestValue) {
    Message::orderCounter = std::numeric_limits<int>::max();
    factory->SendStandartMessage("last", "");
    EXPECT_EQ(Message::orderCounter, 50);
    factory->SendStandartMessage("next", "");
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(OrderOf(*windows[0]), std::numeric_limits<int>::max());
    EXPECT_EQ(OrderOf(*windows[1]), 50);
}

TEST_F(MessagerTest, NoticeAsksForItsSoundFirstThenOpensAFilledCopyThroughTheMainCamera) {
    factory->SendStandartMessage("Инвентарь полон", "Нет места");
    const auto lines = log.Lines();
    // The capture also covers SetUp, so exactly two lines means that making the template ran no
    // OnCreate of its own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"art_beep1\""), std::string::npos);
    EXPECT_EQ(lines[1], "window created");

    ASSERT_EQ(Windows().size(), 1u);
    const Message& w = *Windows()[0];
    EXPECT_EQ(w.Owner().Parent(), nullptr);
    EXPECT_EQ(w.Owner().WorldPosition(), (Vec3{640, 300, 0}));
    EXPECT_EQ(w.Owner().GetComponent<Canvas>()->camera.Get(), camera);
    EXPECT_EQ(w.nameText->Text(), "Инвентарь полон");
    EXPECT_EQ(w.descText->Text(), "Нет места");
    EXPECT_EQ(w.qualityText->Text(), "обычное");
    EXPECT_EQ(w.information->Text(), "Сведения");
    // The copy's label references must lead to its own labels; otherwise filling a notice would
    // write into the template.
    EXPECT_NE(&w.nameText->Owner(), &factory->message->nameText->Owner());

    // Empty texts still beep and open.
    factory->SendStandartMessage("", "");
    // The log was not cleared in between, so the count includes the first notice's beep.
    EXPECT_EQ(Beeps(), 2);
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Windows()[1]->nameText->Text(), "");
}

TEST_F(MessagerTest, BilingualNoticeTestsRusAndEngSeparately) {
    auto& control = scene.CreateObject("Help").AddComponent<MessagerComponent>();
    control.nameRus = "Справка";
    control.descRus = "Текст";
    control.nameEng = "Help";
    control.descEng = "Text";
    // The component finds its factory when it starts, so a frame has to pass before it can send.
    backend.Step();

    struct Case {
        const char* language;
        const char* title;  // null: nothing shown
        const char* text;
    };
    const Case cases[] = {{"RUS", "Справка", "Текст"}, {"ENG", "Help", "Text"}, {"UKR", nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Closing comes before clearing, so nothing logged by the previous case's windows is
        // counted in this one.
        CloseAll();
        log.Clear();
        PlayerData::data.language = c.language;
        control.SendStandartMessage();
        const auto windows = Windows();
        if (!c.title) {
            EXPECT_TRUE(windows.empty());
            EXPECT_EQ(Beeps(), 0);
            continue;
        }
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(Beeps(), 1);
        EXPECT_EQ(windows[0]->nameText->Text(), c.title);
        EXPECT_EQ(windows[0]->descText->Text(), c.text);
    }
}

TEST_F(MessagerTest, BilingualNoticeWithoutAFactoryLogsInsteadOfShowing) {
    auto& early = scene.CreateObject("Early").AddComponent<MessagerComponent>();
    // The tagged factory already exists here, but the component has not yet looked it up.
    early.SendStandartMessage();  // before its start
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(log.Contains("Early (MessagerComponent): no window factory"));

    // Untagged before the next component starts, so its lookup finds nothing even though the
    // factory is still in the scene.
    factory->Owner().SetTag("");
    auto& orphan = scene.CreateObject("Orphan").AddComponent<MessagerComponent>();
    backend.Step();
    log.Clear();
    orphan.SendStandartMessage();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(MessagerTest, BrokenTemplatesLogInsteadOfCrashing) {
    SceneObject& bare = scene.CreateTemplate("Notice");  // no canvas, no labels
    factory->message = Ref<Message>(bare.AddComponent<Message>());
    factory->SendStandartMessage("a", "b");
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_TRUE(log.Contains("has no canvas"));
    EXPECT_TRUE(log.Contains("no nameText label"));
    // Without a canvas to receive an order, the window opens but uses up no number.
    EXPECT_EQ(Message::orderCounter, 50);

    factory->message = nullptr;
    log.Clear();
    factory->SendStandartMessage("a", "b");
    // The one window is left over from the first half; a null template adds none.
    EXPECT_EQ(Windows().size(), 1u);
    EXPECT_TRUE(log.Contains("template is not set"));
}
