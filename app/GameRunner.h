#pragma once
// Runs the started game until it ends: in a window at the display's pace, or headless at a fixed 60
// frames per second (screenshots are drawn offscreen, without a display), playing the automation script
// when there is one. Quitting runs the game's quit calls either way.
#include <optional>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "engine/automation/AutomationScript.h"

class GameRunner {
public:
    GameRunner(GameSetup& setup, const CommandLine& cl) : setup_(setup), cl_(cl) {}

    // The exit code: 0, or 1 when the script failed or the window could not be opened.
    int Run(std::optional<engine::AutomationScript> script);

private:
    int RunHeadless(std::optional<engine::AutomationScript> script);
#if PUSTOSH_HAS_SDL
    int RunWindowed(std::optional<engine::AutomationScript> script);
#endif

    GameSetup& setup_;
    const CommandLine& cl_;
};
