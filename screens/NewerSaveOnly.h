#pragma once
// Shows its object only while the saved game is of a newer format than this game knows (a newer
// version of the game wrote it): the start screen's word that the file is left alone and this game is
// played in memory.
#include "engine/core/Component.h"
#include "engine/reflect/ClassDescription.h"

class NewerSaveOnly : public engine::Component {
public:
    void OnCreate() override;

    static void Describe(engine::ClassDescription<NewerSaveOnly>&) {}
};
