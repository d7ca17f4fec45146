#pragma once
// The short message that confirms an action: a plate low on the screen that takes no taps and leaves
// by itself after `seconds`, such as "Надето: «Противогаз»" or "Продано за
// 300₽". A new one takes the place of the one still showing, so a quick run of actions never piles them up.
// It draws above every window, those opened while it shows too.
//
//     ToastMessage::Show(engine, "+35 здоровья");
// The scene must include templates/prompts.json (its template "ToastWindow").
#include <string>

#include "windows/Message.h"

class ToastMessage : public Message {
public:
    float seconds = 2.0f;

    // Nothing (logged) when the scene has no template for it.
    static void Show(engine::Engine& engine, const std::string& text);

    static void Describe(engine::ClassDescription<ToastMessage>& d);
};
