/*
 * Plays short automation scripts against a headless engine and checks the pointer events,
 * screenshots, frame counts and errors that come out. The fixture builds one scene whose camera is
 * off centre, so an object's position must pass through the camera to give the expected screen
 * point. Play runs the loop: the player acts before each frame, the backend steps the engine, and
 * the log system takes that frame's pointer events. The log and the screenshot names live in the
 * fixture and add up over several plays, while each play gets a new player.
 */
#include "engine/automation/ScriptPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/EngineSystem.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// Records the pointer events each frame receives.
class PointerLog final : public EngineSystem {
public:
    // Adds an entry even when no event came, so the size of frames is also the number of frames
    // run.
    void OnInput(Engine& engine) override { frames.push_back(engine.Pointer().TakeEvents()); }
    std::vector<std::vector<PointerEvent>> frames;
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    ScriptPlayerTest() {
        engine.AddSystem(log);
        Scene& scene = engine.NewScene("Test");
        // The camera looks 100 units right of the screen's centre, so world x 740 shows at screen x 640.
        SceneObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.localPosition = {740, 360, 0};
        Camera& camera = cameraObject.AddComponent<Camera>();
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>().camera = Ref<Camera>(&camera);
        SceneObject& a = canvas.CreateChild("A");
        a.localPosition = {740, 360, 0};
        SceneObject& b = canvas.CreateChild("Slot B");
        b.localPosition = {840, 460, 0};
        // Exists but is inactive: a script finds it by its path and must still refuse to press it.
        canvas.CreateChild("Hidden").SetActive(false);
    }
    // Members are destroyed in reverse order, so log goes before engine; without this the engine
    // would be left with a system that no longer exists.
    ~ScriptPlayerTest() override { engine.RemoveSystem(log); }

    // Plays the script to its end (or 1000 frames); the frames it took.
    int Play(const std::string& text) {
        std::string error;
        auto script = AutomationScript::Parse(text, "t.txt", error);
        EXPECT_TRUE(script) << error;
        player = std::make_unique<ScriptPlayer>(std::move(*script),
                                                [this](const std::filesystem::path& f, std::string& why) {
                                                    shots.push_back(f.string());
                                                    // Set on success too: only a false return makes the
                                                    // step fail, and then this text ends up in the
                                                    // player's error.
                                                    why = "disk full";
                                                    return f.filename() != "fail.png";
                                                });
        HeadlessBackend backend(engine);
        int frames = 0;
        while (engine.Running() && frames < 1000) {
            // Comes before the step so that its pointer events are there when the log reads that
            // frame's input. Done is asked in between, so steps that need no frame can end the
            // script without running one.
            player->BeforeFrame(engine);
            if (player->Done()) break;
            backend.Step();
            ++frames;
        }
        return frames;
    }

    Engine engine;
    PointerLog log;
    std::unique_ptr<ScriptPlayer> player;
    std::vector<std::string> shots;
};

bool Is(const PointerEvent& e, PointerEvent::Kind kind, float x, float y) {
    return e.kind == kind && std::abs(e.position.x - x) < 1e-3f && std::abs(e.position.y - y) < 1e-3f;
}

}  // namespace

TEST_F(ScriptPlayerTest, ATapPressesAndReleasesWhereTheObjectIsDrawn) {
    EXPECT_EQ(Play("tap Canvas/A"), 2);
    ASSERT_EQ(log.frames.size(), 2u);
    ASSERT_EQ(log.frames[0].size(), 1u);
    EXPECT_TRUE(Is(log.frames[0][0], PointerEvent::Kind::Down, 640, 360));
    ASSERT_EQ(log.frames[1].size(), 1u);
    EXPECT_TRUE(Is(log.frames[1][0], PointerEvent::Kind::Up, 640, 360));
    EXPECT_FALSE(player->Failed());
}

TEST_F(ScriptPlayerTest, ADragMovesFrameByFrameFromOneObjectToTheOther) {
    Play("drag Canvas/A \"Canvas/Slot B\"");
    std::vector<PointerEvent> events;
    for (const auto& f : log.frames) {
        EXPECT_LE(f.size(), 1u);
        events.insert(events.end(), f.begin(), f.end());
    }
    ASSERT_EQ(events.size(), static_cast<std::size_t>(ScriptPlayer::kDragFrames + 2));
    EXPECT_TRUE(Is(events.front(), PointerEvent::Kind::Down, 640, 360));
    // The press is event 0 and move k is event k, so this is the move halfway along: x from 640 to
    // 740 gives 690, y from 360 to 460 gives 410.
    EXPECT_TRUE(Is(events[ScriptPlayer::kDragFrames / 2], PointerEvent::Kind::Move, 690, 410));
    EXPECT_TRUE(Is(events[ScriptPlayer::kDragFrames], PointerEvent::Kind::Move, 740, 460));
    EXPECT_TRUE(Is(events.back(), PointerEvent::Kind::Up, 740, 460));
    // The release is not the last frame: the fixed steps get to see it.
    EXPECT_TRUE(log.frames.back().empty());
}

TEST_F(ScriptPlayerTest, WaitsCountGameTimeOrFrames) {
    // Half a second at 60 frames a second is 30 frames, then 3 counted ones and 1 for the move:
    // 34.
    EXPECT_EQ(Play("wait 0.5\nframes 3\nmove 10 20"), 30 + 3 + 1);
    EXPECT_TRUE(Is(log.frames.back().at(0), PointerEvent::Kind::Move, 10, 20));
    EXPECT_EQ(Play("wait 0\nframes 0"), 0);
}

TEST_F(ScriptPlayerTest, ScreenshotsAndQuitTakeNoFrame) {
    Play("frames 1\nscreenshot a.png\nquit\nframes 5");
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    EXPECT_FALSE(engine.Running());
    // Only the frame before the screenshot ran; the five asked for after quit are not played.
    EXPECT_EQ(log.frames.size(), 1u);
}

TEST_F(ScriptPlayerTest, AStepThatCannotBeDoneStopsTheScriptWithItsLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Blank lines count towards the reported line, as the last case shows. Where quit follows the
    // failing step, it would stop the engine if it still ran.
    const Case cases[] = {
        {"frames 1\ntap Canvas/Nowhere\nquit", "t.txt:2: no object at 'Canvas/Nowhere'"},
        {"drag Canvas/A Canvas/Gone", "t.txt:1: no object at 'Canvas/Gone'"},
        {"press Canvas/Hidden", "t.txt:1: the object 'Canvas/Hidden' is not shown"},
        {"\nscreenshot fail.png\nquit", "t.txt:2: screenshot failed: disk full"},
    };
    for (const auto& c : cases) {
        Play(c.script);
        EXPECT_TRUE(player->Failed()) << c.script;
        EXPECT_EQ(player->Error(), c.error);
        EXPECT_TRUE(engine.Running()) << "the steps after the failing one do not run: " << c.script;
    }
}
