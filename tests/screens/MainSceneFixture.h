#pragma once
// The shipped main scene, loaded and started headless: Russian texts, windows stacking from order 50,
// every global of the game fresh before and after. A fixture derived from it sets up what the scene
// must find when it loads (a store, a language, an engine system) in its constructor or its members.
#include "tests/screens/ShippedSceneFixture.h"

class MainSceneFixture : public ShippedSceneFixture {
protected:
    void SetUp() override;
    // The main scene loaded and run anew, with the record fresh, as a new start of the game finds them;
    // the preference store stays.
    void StartMain();
};
