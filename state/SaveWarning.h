#pragma once
// Tells the player, in the game's own notice window and language, when what they play stops reaching
// the saved game (the store cannot be written, the disk is full): once when saving starts to fail, and
// again only if it fails anew after working. Play goes on in memory either way.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class SaveWarning : public engine::Component {
public:
    void OnFrame() override;

    static void Describe(engine::ClassDescription<SaveWarning>&) {}
};
