/*
 * Opens the yes/no window and runs the caller's action on "yes". Ask is AskQuantity with a limit
 * of one, so both share one path: the window is opened from its template, filled, and given its
 * first number by Choose. The step buttons and the slider also go through Choose, which keeps the
 * number, the slider and the text in agreement.
 */
#include "windows/ConfirmMessage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "state/PlayerData.h"

namespace {
const engine::ClassRegistrar<ConfirmMessage> registrar("ConfirmMessage");

void SetIfThere(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

ConfirmMessage* ConfirmMessage::Ask(engine::Engine& engine, const std::string& title, const std::string& text,
                                    std::function<void()> onYes) {
    return AskQuantity(
        engine, title, 1, [text](int) { return text; },
        [onYes = std::move(onYes)](int) {
            // The wrapper around it is never empty itself, so an empty `onYes` has to be caught
            // here.
            if (onYes) onYes();
        });
}

ConfirmMessage* ConfirmMessage::AskQuantity(engine::Engine& engine, const std::string& title, int most,
                                            std::function<std::string(int)> textFor,
                                            std::function<void(int)> onYes) {
    Message* opened = OpenNamed(engine, "ConfirmWindow");
    auto* window = dynamic_cast<ConfirmMessage*>(opened);
    if (!window) {
        // A window of another class cannot take the answers, so it is closed rather than left
        // open.
        if (opened) opened->CloseMessage();
        return nullptr;
    }
    const bool russian = PlayerData::data.IsRussian();
    SetIfThere(window->nameText, title);
    SetIfThere(window->yesText, russian ? "Да" : "Yes");
    SetIfThere(window->noText, russian ? "Нет" : "No");
    window->onYes_ = std::move(onYes);
    window->textFor_ = std::move(textFor);
    // At least 1, since the clamp in Choose needs an upper bound no lower than its lower one.
    window->most_ = std::max(1, most);
    if (window->quantityRow) window->quantityRow->SetActive(window->most_ > 1);
    if (window->quantity) {
        window->quantity->SetMinValue(1);
        window->quantity->SetMaxValue(static_cast<float>(window->most_));
    }
    // Comes last because it needs the limit, the text function and the slider's range set above.
    // For a stack of 5 the window opens with 5 chosen.
    window->Choose(window->most_);
    return window;
}

void ConfirmMessage::Choose(int n) {
    // With a limit of 5, More at 5 stays at 5 and Less at 1 stays at 1.
    chosen_ = std::clamp(n, 1, most_);
    // Setting the slider calls back here with the same number, which changes nothing more.
    if (quantity && static_cast<int>(std::lround(quantity->Value())) != chosen_)
        quantity->SetValue(static_cast<float>(chosen_));
    if (textFor_) SetIfThere(descText, textFor_(chosen_));
}

void ConfirmMessage::Less() {
    Choose(chosen_ - 1);
}

void ConfirmMessage::More() {
    Choose(chosen_ + 1);
}

void ConfirmMessage::QuantityChanged(float value) {
    // Rounded to the nearest whole unit: a slider at 2.6 chooses 3.
    Choose(static_cast<int>(std::lround(value)));
}

void ConfirmMessage::Yes() {
    // Taken out first: the action may close windows, this one among them, and runs only once.
    auto action = std::move(onYes_);
    // A moved-from std::function may still hold something, so it is emptied explicitly to keep a
    // second "yes" from running the action.
    onYes_ = nullptr;
    CloseMessage();
    if (action) action(chosen_);
}

void ConfirmMessage::No() {
    // Dropping the action first means that nothing is left to run once the window has been
    // refused.
    onYes_ = nullptr;
    CloseMessage();
}

void ConfirmMessage::Describe(engine::ClassDescription<ConfirmMessage>& d) {
    d.Inherit<Message>();
    d.Field("yesButton", &ConfirmMessage::yesButton);
    d.Field("noButton", &ConfirmMessage::noButton);
    d.Field("yesText", &ConfirmMessage::yesText);
    d.Field("noText", &ConfirmMessage::noText);
    d.Field("quantityRow", &ConfirmMessage::quantityRow);
    d.Field("quantity", &ConfirmMessage::quantity);
    d.Operation("Yes", &ConfirmMessage::Yes);
    d.Operation("No", &ConfirmMessage::No);
    d.Operation("Less", &ConfirmMessage::Less);
    d.Operation("More", &ConfirmMessage::More);
    d.Operation("QuantityChanged", &ConfirmMessage::QuantityChanged);
}
