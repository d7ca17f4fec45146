#pragma once
// A confirmation wired in a scene: a control calls Ask, the game's yes/no window opens with these texts
// (Russian for "RUS", English otherwise), and "yes" runs the `onYes` bindings:
//     {"class": "ConfirmAction", "titleRus": "Новая игра", "titleEng": "New game",
//      "textRus": "...", "textEng": "...", "onYes": [{"target": "Menu", "call": "NewGame"}]}
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Binding.h"

class ConfirmAction : public engine::Component {
public:
    std::string titleRus;
    std::string titleEng;
    std::string textRus;
    std::string textEng;
    engine::BindingList onYes;

    void Ask();

    static void Describe(engine::ClassDescription<ConfirmAction>& d);
};
