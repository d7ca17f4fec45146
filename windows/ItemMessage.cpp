#include "windows/ItemMessage.h"

#include "engine/reflect/ClassDescription.h"

void ItemMessage::OnStart() {
    if (image) {
        image->picture = sprite;
        // An item without a picture shows none, not a blank box.
        image->visible = sprite != nullptr;
        return;
    }
    engine::Log::Write(DisplayText() + ": the window has no image for the item's picture");
}

void ItemMessage::Describe(engine::ClassDescription<ItemMessage>& d) {
    d.Inherit<Message>();
    d.Field("image", &ItemMessage::image);
    d.Field("sprite", &ItemMessage::sprite, engine::Persist::No);
}
