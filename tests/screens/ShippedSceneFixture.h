#pragma once
// A shipped scene, loaded and run headless, tapped and read where a player taps and reads: every global of
// the game fresh before and after.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/UiSystem.h"
#include "tests/state/RecordGuard.h"

class ShippedSceneFixture : public ::testing::Test {
protected:
    // The shipped scene of that name loaded from the built assets and run, one frame in.
    void Run(const std::string& name);
    // Where the object of that path is drawn: through the main camera, world and screen coincide.
    engine::Vec2 At(const std::string& path);
    // A tap where the object is drawn, then 0.3 s for what it opens.
    void TapOn(const std::string& path);
    // The text of the label at that path, or a text saying there is none.
    std::string TextOf(const std::string& path);
    // How many objects of that name are open at the top of the scene (windows), not counting one closed
    // this frame.
    int OpenCount(const std::string& name);

    engine::Engine engine;
    engine::UiSystem ui{engine};
    engine::HeadlessBackend backend{engine};
    RecordGuard record;
};
