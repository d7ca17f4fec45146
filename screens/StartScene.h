#pragma once
// The start screen's actions: continue the saved game, start over, open a web address.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class StartScene : public engine::Component {
public:
    // Loads "Main" when a saved game exists; either way tells analytics which it was.
    void StartGame();
    // Forgets the saved game and every slot, and the record's values held in this process with them,
    // then starts "Main" afresh.
    void DeleteAllKeys();
    // The "new game" control: with a saved game the player is asked first and only "yes" wipes it.
    void NewGame();
    void OpenUrl(const std::string& s);

    static void Describe(engine::ClassDescription<StartScene>& d);
};
