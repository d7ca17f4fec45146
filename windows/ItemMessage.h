#pragma once
// A window about one item: the base of the detail windows. It shows the item's picture when it starts,
// and its buttons act on the very item it was opened for. Once that item is gone (worn, which destroys
// the item itself; dismantled; thrown away; its last unit used) a press does nothing to it and closes
// the window instead.
#include <string>

#include "engine/assets/Picture.h"
#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "windows/Message.h"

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

    static void Describe(engine::ClassDescription<ItemMessage>& d);
};
