/*
 * Opens windows as copies of templates and gives each canvas a higher sorting order than the one
 * before. OpenNamed looks up a template and a position, then relies on OpenCopy; the copying runs
 * OnCreate, which translates the template's texts and takes the order before the caller fills
 * anything in.
 */
#include "windows/Message.h"

#include <cstdint>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "state/PlayerData.h"
#include "windows/Translation.h"

namespace {
const engine::ClassRegistrar<Message> registrar("Message");

constexpr int kFirstOrder = 50;
}  // namespace

int Message::orderCounter = kFirstOrder;

void Message::OnCreate() {
    // A window opens in the player's language, whatever its template was written in.
    if (!PlayerData::data.IsRussian()) Translation::Apply(Owner(), PlayerData::data.language);
    auto* canvas = Owner().GetComponent<engine::Canvas>();
    if (!canvas) {
        engine::Log::Write(DisplayText() + ": the window has no canvas, its sorting order is left as it is");
        return;
    }
    // The first window takes 50 and the next 51; one without a canvas has returned above and uses
    // up no number.
    canvas->sortingOrder = orderCounter;
    // Two's-complement step: the largest value wraps to the smallest, which the floor lifts to 50.
    orderCounter = static_cast<int>(static_cast<std::uint32_t>(orderCounter) + 1u);
    if (orderCounter < kFirstOrder) orderCounter = kFirstOrder;
}

Message& Message::OpenCopy(const Message& windowTemplate, const engine::Vec3& position) {
    engine::Engine& engine = windowTemplate.GetEngine();
    Message& window = engine.CopyComponent(windowTemplate);
    // OnCreate has already run by now, so only the position and the camera remain to be set.
    window.Owner().localPosition = position;
    auto* canvas = window.Owner().GetComponent<engine::Canvas>();
    engine::Camera* camera = engine::Camera::Main(engine);
    if (canvas && camera)
        canvas->camera = engine::Ref<engine::Camera>(*camera);
    else if (canvas)
        engine::Log::Write(window.DisplayText() + ": no camera tagged \"MainCamera\", it draws without one");
    return window;
}

Message* Message::OpenNamed(engine::Engine& engine, const std::string& templateName) {
    // Templates are looked up under a prefixed name: "shop" is searched for as "template:shop".
    engine::SceneObject* found = engine.GetScene().Find("template:" + templateName);
    auto* windowTemplate = found ? found->GetComponent<Message>() : nullptr;
    if (!windowTemplate) {
        engine::Log::Write("no window template \"" + templateName + "\" in the scene, no window opened");
        return nullptr;
    }
    // This default position stays in use when the scene has neither a tagged factory nor a main
    // camera.
    engine::Vec3 at{};
    if (const engine::SceneObject* factory = engine.FindWithTag("Messager"))
        at = factory->WorldPosition();
    else if (const engine::Camera* camera = engine::Camera::Main(engine))
        at = camera->Owner().WorldPosition();
    return &OpenCopy(*windowTemplate, at);
}

void Message::CloseMessage() {
    // The whole object goes, not just this component, so callers must not use the window
    // afterwards.
    GetEngine().Destroy(Owner());
}

void Message::Describe(engine::ClassDescription<Message>& d) {
    d.Field("nameText", &Message::nameText);
    d.Field("descText", &Message::descText);
    d.Field("qualityText", &Message::qualityText);
    d.Field("information", &Message::information);
    // Templates bind their controls to this operation, so its name has to stay in step with them.
    d.Operation("CloseMessage", &Message::CloseMessage);
}
