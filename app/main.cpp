// Pustosh: command line, automation script, first scene, then the frames in a window or headless.
#include <iostream>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/GameSetup.h"
#include "engine/automation/AutomationScript.h"
#include "engine/services/HeapSettings.h"

int main(int argc, char** argv) {
    engine::HeapSettings::ReturnFreedMemory();
    const CommandLine cl = CommandLine::Parse(argc, argv);
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors)
            std::cerr << "pustosh: " << e << '\n';
        std::cerr << CommandLine::Usage();
        return 2;
    }

    GameSetup setup(cl, argv[0]);
    if (cl.validate) return setup.Validate(std::cout);
    // A wrong script line is reported before the game starts.
    std::optional<engine::AutomationScript> script;
    if (cl.script) {
        std::string error;
        script = engine::AutomationScript::Load(*cl.script, error);
        if (!script) {
            std::cerr << "pustosh: " << error << '\n';
            return 1;
        }
    }
    if (!setup.StartScene()) return 1;
    return GameRunner(setup, cl).Run(std::move(script));
}
