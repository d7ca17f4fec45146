// A drag in the shipped main scene with the mouse, through the real window's events (SDL's offscreen
// video driver): the picture follows the pointer, the item moves where it is dropped, the picture snaps
// back.
#if PUSTOSH_HAS_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/sdl/SdlFrontEnd.h"
#include "inventory/InventorySlot.h"
#include "items/ItemMain.h"
#include "tests/screens/MainSceneFixture.h"

using namespace engine;

namespace {

SDL_Event Button(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    return e;
}

SDL_Event Motion(Vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<int>(at.x);
    e.motion.y = static_cast<int>(at.y);
    return e;
}

using MainBagMouseDragTest = MainSceneFixture;

}  // namespace

TEST_F(MainBagMouseDragTest, TheMouseDragsAMedkitAcrossTheBag) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The window is 1280x720 offscreen, so window pixels are screen units.
    SdlFrontEnd window(engine, PUSTOSH_ASSETS, SdlFrontEnd::Mode::Window, nullptr);
    ASSERT_TRUE(window.Ok()) << window.Problem();
    window.Run({}, 2);

    auto slot = [this](const char* name) -> InventorySlot& {
        return *engine.GetScene()
                    .Find(std::string("Canvas/Inventory/") + name)
                    ->GetComponent<InventorySlot>();
    };
    auto at = [this](const char* name) { return At(std::string("Canvas/Inventory/") + name); };
    auto icon = [&slot](const char* name) { return slot(name).Owner().Children().front()->WorldPosition(); };
    ASSERT_NE(slot("Slot3").item.Get(), nullptr);
    ItemMain* medkit = slot("Slot3").item.Get();
    const std::string nameRus = medkit->nameRus;

    // Each run starts its clock afresh, so its first frame takes no time: physics steps (every 0.02 s)
    // come from the frames after it.
    const auto frames = [&window](int n) { window.Run({}, n + 1); };
    const Vec2 from = at("Slot3");
    const Vec2 to = at("Slot10");
    SDL_Event down = Button(SDL_MOUSEBUTTONDOWN, from);
    SDL_PushEvent(&down);
    frames(1);
    for (int step = 1; step <= 8; ++step) {
        const float f = static_cast<float>(step) / 8;
        SDL_Event move = Motion({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        SDL_PushEvent(&move);
        frames(1);
    }
    frames(5);  // a moment over the target, as a hand rests before letting go
    EXPECT_NEAR(icon("Slot3").x, to.x, 1) << "the picture follows the mouse";
    EXPECT_NEAR(icon("Slot3").y, to.y, 1);
    SDL_Event up = Button(SDL_MOUSEBUTTONUP, to);
    SDL_PushEvent(&up);
    frames(5);

    EXPECT_EQ(slot("Slot3").item.Get(), nullptr);
    ASSERT_NE(slot("Slot10").item.Get(), nullptr);
    EXPECT_EQ(slot("Slot10").item->nameRus, nameRus);
    EXPECT_NEAR(icon("Slot3").x, from.x, 0.01) << "and snaps back";
    EXPECT_NEAR(icon("Slot3").y, from.y, 0.01);
}
#endif
