#include "windows/ItemMessage.h"

#include "engine/reflect/ClassDescription.h"
#include "items/ItemMain.h"
#include "windows/ToastMessage.h"

void ItemMessage::OnStart() {
    if (image) {
        image->picture = sprite;
        // An item without a picture shows none, not a blank box.
        image->visible = sprite != nullptr;
        return;
    }
    engine::Log::Write(DisplayText() + ": the window has no image for the item's picture");
}

void ItemMessage::AfterAction(const std::string& said, const engine::Ref<ItemMain>& item) {
    if (!said.empty()) ToastMessage::Show(GetEngine(), said);
    if (!item)
        CloseMessage();
    else if (refill)
        refill();
}

void ItemMessage::Describe(engine::ClassDescription<ItemMessage>& d) {
    d.Inherit<Message>();
    d.Field("image", &ItemMessage::image);
    d.Field("sprite", &ItemMessage::sprite, engine::Persist::No);
}
