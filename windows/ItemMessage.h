#pragma once
// A window about one item: the base of the detail windows. It shows the item's picture when it starts,
// and its buttons act on the very item it was opened for. Once that item is gone (worn, which destroys
// the item itself; dismantled; thrown away; its last unit used) a press does nothing to it and closes
// the window instead.
//
// An action bound with Act shows its result: a short message confirms what it did, and the window then
// closes when its item is gone or shows the item's new figures (`refill`) when it stays.
#include <functional>
#include <string>

#include "engine/assets/Picture.h"
#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "windows/Message.h"

class ItemMain;

class ItemMessage : public Message {
public:
    engine::Ref<engine::Image> image;
    engine::PictureRef sprite;

    // After the factory has filled the window, before its first frame.
    void OnStart() override;

    // Adds to `button` the call of `operation` on `item`, beside what the template binds to it.
    template <class Item>
    void Bind(const engine::Ref<engine::Button>& button, const char* buttonName, Item& item,
              void (Item::*operation)()) {
        if (!button) {
            engine::Log::Write(DisplayText() + ": the window has no " + buttonName);
            return;
        }
        button->AddListener(
            [window = engine::Ref<ItemMessage>(*this), target = engine::Ref<Item>(item), operation] {
                if (target)
                    (target.Get()->*operation)();
                else if (window)
                    window->CloseMessage();
            });
    }

    // Adds to `button` the call of `action` on `item` while it exists. `action` returns the short message
    // that confirms what it did, "" when it did nothing (a refusal shows its own notice) or when it only
    // asked first and will call AfterAction itself once answered.
    template <class Item>
    void Act(const engine::Ref<engine::Button>& button, const char* buttonName, Item& item,
             std::function<std::string(Item&)> action) {
        if (!button) {
            engine::Log::Write(DisplayText() + ": the window has no " + buttonName);
            return;
        }
        button->AddListener([window = engine::Ref<ItemMessage>(*this), target = engine::Ref<Item>(item),
                             action = std::move(action)] {
            if (!window) return;
            if (!target) {
                window->CloseMessage();
                return;
            }
            window->AfterAction(action(*target.Get()), target);
        });
    }

    // The message, if any; then closed when `item` is gone, or filled again from it.
    void AfterAction(const std::string& said, const engine::Ref<ItemMain>& item);

    // Fills the window's texts and buttons from its item: when it opens and after each action.
    std::function<void()> refill;
    // Fills every open item window again from its item, after a change made from outside them (a long
    // press on a slot splitting its stack, a drag stacking onto it), so none shows the old figures.
    static void RefillOpen(engine::Engine& engine);

    static void Describe(engine::ClassDescription<ItemMessage>& d);
};
