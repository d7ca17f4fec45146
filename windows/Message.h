#pragma once
// The base of every pop-up window: a copy of a template that carries a window canvas and its four
// labels. Each window draws above every window opened before it, whatever its kind: its canvas takes
// the next number of one counter that lives for the whole run and never goes back.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Label.h"

class Message : public engine::Component {
public:
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> descText;
    engine::Ref<engine::Label> qualityText;
    engine::Ref<engine::Label> information;

    // The sorting order the next window takes. Past the largest value it starts again at 50.
    static int orderCounter;

    // Closes the window: its object goes with everything on it. The templates bind it to their controls.
    void CloseMessage();

    // A copy of the window template at `position`, at the top of the scene, drawn through the main
    // camera; its creation gives it the next sorting order.
    static Message& OpenCopy(const Message& windowTemplate, const engine::Vec3& position);
    // The same for the template of that name, where the window factory opens its windows (where the
    // main camera looks, in a scene without one); null (logged) when the scene has no such template.
    static Message* OpenNamed(engine::Engine& engine, const std::string& templateName);

    // Runs while the template is being copied, before the factory fills the window.
    void OnCreate() override;

    static void Describe(engine::ClassDescription<Message>& d);
};
