// The window's events as the game sees them: mouse and touch drive one pointer, closing the window quits
// and going to the background saves, and a resting loop wakes for input. Runs a real window on SDL's
// offscreen video driver.
#if PUSTOSH_HAS_SDL
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/platform/sdl/SdlFrontEnd.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/services/Log.h"

using namespace engine;

namespace {

class QuitProbe : public Component {
public:
    static inline int quits = 0;
    void OnQuit() override { ++quits; }
    static void Describe(ClassDescription<QuitProbe>&) {}
};

class PointerLog final : public EngineSystem {
public:
    void OnInput(Engine& engine) override {
        for (const auto& e : engine.Pointer().TakeEvents())
            events.push_back(e);
    }
    std::vector<PointerEvent> events;
};

class SdlEventsTest : public ::testing::Test {
protected:
    SdlEventsTest() {
        // No display, no GPU, no sound card: the window lives in memory.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine.NewScene("T").CreateObject("Probe").AddComponent<QuitProbe>();
        engine.AddSystem(log);
        QuitProbe::quits = 0;
    }
    ~SdlEventsTest() override { engine.RemoveSystem(log); }

    Engine engine;
    PointerLog log;
};

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST_F(SdlEventsTest, MouseAndTouchDriveOnePointerInScreenUnits) {
    SdlFrontEnd frontEnd(engine, PUSTOSH_ASSETS, SdlFrontEnd::Mode::Window, nullptr);
    ASSERT_TRUE(frontEnd.Ok()) << frontEnd.Problem();
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
    Push(Mouse(SDL_MOUSEBUTTONUP, 320, 180));
    // The mouse events SDL makes up from a touch would count it twice.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger is ignored
    Push(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f));
    Push(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
    frontEnd.Run({}, 1);

    using K = PointerEvent::Kind;
    const std::vector<PointerEvent> expected{{K::Down, {320, 180}},
                                             {K::Up, {320, 180}},
                                             {K::Down, {640, 180}},
                                             {K::Move, {960, 360}},
                                             {K::Up, {960, 360}}};
    ASSERT_EQ(log.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.events[i].kind, expected[i].kind) << i;
        EXPECT_FLOAT_EQ(log.events[i].position.x, expected[i].position.x) << i;
        EXPECT_FLOAT_EQ(log.events[i].position.y, expected[i].position.y) << i;
    }
    EXPECT_EQ(frontEnd.FramesDrawn(), 1);
}

TEST_F(SdlEventsTest, GoingToTheBackgroundSavesAndClosingTheWindowQuits) {
    SdlFrontEnd frontEnd(engine, PUSTOSH_ASSETS, SdlFrontEnd::Mode::Window, nullptr);
    ASSERT_TRUE(frontEnd.Ok()) << frontEnd.Problem();
    Push(Plain(SDL_APP_WILLENTERBACKGROUND));
    Push(Plain(SDL_APP_DIDENTERFOREGROUND));
    frontEnd.Run({}, 1);
    EXPECT_EQ(QuitProbe::quits, 1);
    EXPECT_TRUE(engine.Running()) << "the game goes on when it comes back";

    Push(Plain(SDL_QUIT));
    frontEnd.Run({}, -1);
    EXPECT_EQ(QuitProbe::quits, 2);
    EXPECT_FALSE(engine.Running());
}

// At rest on a driver that takes no input from the system the loop sleeps until its next work (here
// none: the longest rest), and an event pushed from another thread wakes it at once.
TEST_F(SdlEventsTest, AnEventPushedDuringARestIsAnsweredAtOnce) {
    using Clock = std::chrono::steady_clock;
    Log::Capture capture;
    SdlFrontEnd frontEnd(engine, PUSTOSH_ASSETS, SdlFrontEnd::Mode::Window, nullptr);
    ASSERT_TRUE(frontEnd.Ok()) << frontEnd.Problem();
    Clock::time_point pushed;
    bool rested = false;
    std::thread other([&] {
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        while (!(rested = capture.Contains("at rest after")) && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pushed = Clock::now();
        Push(rested ? Mouse(SDL_MOUSEBUTTONDOWN, 320, 180) : Plain(SDL_QUIT));
    });
    Clock::time_point answered;
    frontEnd.Run(
        [&] {
            if (!log.events.empty() && engine.Running()) {
                answered = Clock::now();
                engine.Quit();
            }
            return false;
        },
        -1);
    other.join();
    ASSERT_TRUE(rested) << "the loop never rested";
    const double seconds = std::chrono::duration<double>(answered - pushed).count();
    EXPECT_LT(seconds, FramePacer::kLongestRest / 2) << "the rest ran on past the event";
}
#endif
