/*
 * Hangs a new named child under the given parent, puts a label with the text on it and returns a
 * reference.
 */
#include "tests/windows/WindowTemplate.h"

engine::Ref<engine::Label> WindowTemplate::Label(engine::SceneObject& parent, const std::string& name,
                                                 const std::string& text) {
    auto& label = parent.CreateChild(name).AddComponent<engine::Label>();
    label.SetText(text);
    return engine::Ref<engine::Label>(label);
}
