// Pustosh: command line, backend choice, first scene.
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"

int main(int argc, char** argv) {
    const CommandLine cl = CommandLine::Parse(argc, argv);
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors)
            std::cerr << "pustosh: " << e << '\n';
        std::cerr << CommandLine::Usage();
        return 2;
    }

    GameSetup setup(cl, argv[0]);
    if (cl.validate) return setup.Validate(std::cout);
    if (!setup.StartScene()) return 1;

    engine::HeadlessBackend backend(setup.GetEngine());
    for (int frame = 0; setup.GetEngine().Running() && (cl.frames < 0 || frame < cl.frames); ++frame)
        backend.Step();
    setup.GetEngine().Quit();
    return 0;
}
