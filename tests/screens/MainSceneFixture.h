#pragma once
// The shipped main scene, loaded and started headless: Russian texts, windows stacking from order 50,
// every global of the game fresh before and after.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/UiSystem.h"
#include "tests/state/RecordGuard.h"

class MainSceneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // The main scene loaded and run anew, with the record fresh, as a new start of the game finds them;
    // the preference store stays.
    void StartMain();
    // Where the object of that path is drawn: through the main camera, world and screen coincide.
    engine::Vec2 At(const std::string& path);

    engine::Engine engine;
    engine::UiSystem ui{engine};
    engine::HeadlessBackend backend{engine};
    RecordGuard record;
};
