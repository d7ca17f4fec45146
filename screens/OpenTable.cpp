/*
 * Switches tabs by hiding the listed pages, recolouring the buttons, playing a sound and then
 * showing the requested page.
 */
#include "screens/OpenTable.h"

#include "engine/core/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "sound/SoundManager.h"

namespace {
const engine::ClassRegistrar<OpenTable> registrar("OpenTable");

void Tint(engine::SceneObject& object, engine::Color color) {
    if (auto* image = object.GetComponent<engine::Image>()) image->color = color;
}
}  // namespace

void OpenTable::OpenTab_(engine::SceneObject* openTab) {
    for (const auto& page : closesTabs)
        if (page) page->SetActive(false);
    for (const auto& button : allButtons) {
        if (button) Tint(*button, {0.4f, 0.4f, 0.4f, 0.5f});
        // Comes after each button's tint because allButtons may contain the owner, which must end
        // up dark, not dimmed.
        Tint(Owner(), {0.1f, 0.1f, 0.1f, 1});
    }
    SoundManager::PlaySound("Кнопка0");
    // Opened last, since the page may itself be among closesTabs.
    if (openTab) openTab->SetActive(true);
}

void OpenTable::Describe(engine::ClassDescription<OpenTable>& d) {
    d.Field("allButtons", &OpenTable::allButtons);
    d.Field("closesTabs", &OpenTable::closesTabs);
    d.Operation("OpenTab_", &OpenTable::OpenTab_);
}
