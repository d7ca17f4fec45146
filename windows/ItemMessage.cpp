/*
 * Shows the item's picture when its window starts and settles what the window does after an
 * action: a message if there is one, then closing or refilling. RefillOpen applies the same refill
 * to the open windows.
 */
#include "windows/ItemMessage.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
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

void ItemMessage::RefillOpen(engine::Engine& engine) {
    // References first: a refill may open or close windows.
    std::vector<engine::Ref<ItemMessage>> open;
    // Only root objects are searched, which is where OpenCopy places windows.
    for (const auto& root : engine.GetScene().Roots())
        if (auto* window = root->IsCut() ? nullptr : root->GetComponent<ItemMessage>())
            open.emplace_back(*window);
    // Each reference is tested on its turn, as an earlier refill may have closed a later window.
    for (const auto& window : open)
        if (window && window->refill) window->refill();
}

void ItemMessage::Describe(engine::ClassDescription<ItemMessage>& d) {
    d.Inherit<Message>();
    d.Field("image", &ItemMessage::image);
    // Not persisted, since the sprite is set from the item at each opening.
    d.Field("sprite", &ItemMessage::sprite, engine::Persist::No);
}
