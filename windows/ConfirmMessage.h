#pragma once
// The game's own yes/no window, asked before something is lost: a title, a text and two thumb-sized
// buttons. "No" is the default: it is the marked button, the one under the right thumb, and the screen
// behind is dimmed and takes no taps, so nothing happens until the player answers. Only "yes" runs the
// caller's action, once; either answer closes the window.
//
// From code:
//     ConfirmMessage::Ask(engine, "Удалить?", "Противогаз пропадёт.", [item] { ... });
// The scene must include templates/prompts.json (its template "ConfirmWindow"); a scene wires one to
// a control with a ConfirmAction. The captions are "Да"/"Нет", or "Yes"/"No" for any language but "RUS".
//
// For part of a stack, AskQuantity adds a chooser from 1 to `most` (a slider with − and + steps, at
// `most` to begin with); the text follows the number chosen, and "yes" is given it.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "windows/Message.h"

class ConfirmMessage : public Message {
public:
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Label> yesText;
    engine::Ref<engine::Label> noText;
    engine::Ref<engine::SceneObject> quantityRow;  // hidden unless a quantity is asked for
    engine::Ref<engine::Slider> quantity;

    // The answers, bound to the buttons by the template.
    void Yes();
    void No();
    // The chooser's steps and its slider, bound by the template.
    void Less();
    void More();
    void QuantityChanged(float value);

    // The number chosen; 1 when no quantity was asked for.
    int Chosen() const { return chosen_; }

    // Opens the window on top of every other; null (logged, and `onYes` not run) when the scene has no
    // template for it.
    static ConfirmMessage* Ask(engine::Engine& engine, const std::string& title, const std::string& text,
                               std::function<void()> onYes);
    static ConfirmMessage* AskQuantity(engine::Engine& engine, const std::string& title, int most,
                                       std::function<std::string(int)> textFor,
                                       std::function<void(int)> onYes);

    static void Describe(engine::ClassDescription<ConfirmMessage>& d);

private:
    void Choose(int n);

    std::function<void(int)> onYes_;
    std::function<std::string(int)> textFor_;
    int chosen_ = 1;
    int most_ = 1;
};
