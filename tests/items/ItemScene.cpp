/*
 * Builds the scene that item tests run in and gives them ways to look at it. The constructor makes
 * the camera, then the window factory, then one template for each window, and links the templates
 * to the factory's fields before the first frame. Later, Answer and Windows search the scene's
 * roots for windows that are open, and Sounds reads the names back out of the log. Nothing is
 * remembered between calls, so each answer reflects the scene and the log at that moment.
 */
#include "tests/items/ItemScene.h"

#include "engine/ui/Camera.h"
#include "state/PlayerData.h"
#include "tests/windows/WindowTemplate.h"
#include "windows/AmmoMessage.h"
#include "windows/BackpackMessage.h"
#include "windows/BodyMessage.h"
#include "windows/ConfirmMessage.h"
#include "windows/ConsumablesMessage.h"
#include "windows/HeadMessage.h"
#include "windows/StuffMessage.h"
#include "windows/WeaponOneMessage.h"
#include "windows/WeaponTwoMessage.h"

using namespace engine;

namespace {

// Puts the button on a child object of its own, so it can be shown or hidden apart from the
// window. The state is set before the Button component is added.
Ref<Button> AddButton(SceneObject& window, const std::string& name, bool active = true) {
    SceneObject& button = window.CreateChild(name);
    button.SetActive(active);
    return Ref<Button>(button.AddComponent<Button>());
}

// Shared by the head, body and backpack windows, which have the same three buttons. W needs fields
// of exactly these names, otherwise it doesn't compile.
template <class W>
Ref<W> WithUseRepairDemount(Scene& scene, const std::string& name) {
    W& w = WindowTemplate::Make<W>(scene, name);
    w.useButton = AddButton(w.Owner(), "Use");
    w.repairButton = AddButton(w.Owner(), "Repair");
    w.demountButton = AddButton(w.Owner(), "Demount");
    return Ref<W>(w);
}

// The weapon windows have a delete button where the others have demount. Reload starts hidden, so
// a test that finds it active knows that something switched it on.
template <class W>
Ref<W> WeaponWindow(Scene& scene, const std::string& name) {
    W& w = WindowTemplate::Make<W>(scene, name);
    w.useButton = AddButton(w.Owner(), "Use");
    w.repairButton = AddButton(w.Owner(), "Repair");
    w.deletButton = AddButton(w.Owner(), "Delete");
    w.reloadButton = AddButton(w.Owner(), "Reload", false);
    return Ref<W>(w);
}

}  // namespace

ItemScene::ItemScene() {
    Scene& scene = engine.GetScene();
    SceneObject& camera = scene.CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();

    SceneObject& f = scene.CreateObject("Messager");
    f.SetTag("Messager");
    // A plain pointer into the scene: the object owns the component, and the pointer is good as
    // long as the engine's scene is.
    factory = &f.AddComponent<Messager>();
    factory->message = Ref<Message>(WindowTemplate::Make<Message>(scene, "Notice"));
    factory->weaponOneMessage = WeaponWindow<WeaponOneMessage>(scene, "WeaponOneWindow");
    factory->weaponTwoMessage = WeaponWindow<WeaponTwoMessage>(scene, "WeaponTwoWindow");
    factory->headMessage = WithUseRepairDemount<HeadMessage>(scene, "HeadWindow");
    factory->bodyMessage = WithUseRepairDemount<BodyMessage>(scene, "BodyWindow");
    factory->backpackMessage = WithUseRepairDemount<BackpackMessage>(scene, "BackpackWindow");
    StuffMessage& stuff = WindowTemplate::Make<StuffMessage>(scene, "StuffWindow");
    stuff.demountButton = AddButton(stuff.Owner(), "Demount");
    factory->stuffMessage = Ref<StuffMessage>(stuff);
    ConsumablesMessage& consumables = WindowTemplate::Make<ConsumablesMessage>(scene, "ConsumablesWindow");
    consumables.useButton = AddButton(consumables.Owner(), "Use");
    consumables.deletButton = AddButton(consumables.Owner(), "Delete");
    factory->consumablesMessage = Ref<ConsumablesMessage>(consumables);
    AmmoMessage& ammo = WindowTemplate::Make<AmmoMessage>(scene, "AmmoWindow");
    ammo.deletButton = AddButton(ammo.Owner(), "Delete");
    factory->ammoMessage = Ref<AmmoMessage>(ammo);
    // Not linked to a factory field like the templates above; Answer finds the open question by
    // its ConfirmMessage component instead.
    WindowTemplate::Make<ConfirmMessage>(scene, "ConfirmWindow");
    // Lets one frame pass with everything linked, so the scene is already running when a test adds
    // its first item.
    backend.Step();
}

// Answers the first open question among the roots and returns at once, because the answer may
// change the list being walked. A second question would need a second call.
bool ItemScene::Answer(bool yes) {
    for (const auto& root : engine.GetScene().Roots()) {
        auto* question = root->IsCut() ? nullptr : root->GetComponent<ConfirmMessage>();
        if (!question) continue;
        if (yes)
            question->Yes();
        else
            question->No();
        return true;
    }
    return false;
}

std::vector<std::string> ItemScene::Sounds() const {
    std::vector<std::string> sounds;
    // The name is what stands between this mark and the next quote: a line holding sound
    // "inv_drop" yields inv_drop. Lines without the mark are skipped, and repeated sounds are
    // kept.
    const std::string mark = "sound \"";
    for (const auto& line : log.Lines()) {
        const auto at = line.find(mark);
        if (at == std::string::npos) continue;
        const auto start = at + mark.size();
        sounds.push_back(line.substr(start, line.find('"', start) - start));
    }
    return sounds;
}

// Copies carry their template's name, so the name alone doesn't tell that a window is open; cut
// roots are left out for that reason.
std::vector<Message*> ItemScene::Windows(const std::string& templateName) {
    std::vector<Message*> out;
    for (const auto& root : engine.GetScene().Roots())
        if (root->Name() == templateName && !root->IsCut()) out.push_back(root->GetComponent<Message>());
    return out;
}
