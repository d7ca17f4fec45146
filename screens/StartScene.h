#pragma once
// The start screen's actions: continue the saved game, start over, open a web address.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class StartScene : public engine::Component {
public:
    // Loads "Main" when a saved game exists; either way tells analytics which it was.
    void StartGame();
    // Forgets the saved game and every slot, then starts "Main" afresh.
    void DeleteAllKeys();
    void OpenUrl(std::string s);

    static void Describe(engine::ClassDescription<StartScene>& d);
};
