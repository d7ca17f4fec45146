#pragma once
// A small running scene for the item kinds and their windows: a main camera, the window factory with a
// notice template and the eight detail window templates (title, text, quality and information labels,
// an image, the class's buttons; the weapon windows' reload button hidden), the yes/no window, and no
// sound manager, so every sound asked for shows in the log by its name.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "tests/state/RecordGuard.h"
#include "windows/Message.h"
#include "windows/Messager.h"

class ItemScene {
public:
    ItemScene();

    // An item of kind T on an object of its own, given its values by `setup` and then started
    // (picture, factory, description).
    template <class T, class Setup = void (*)(T&)>
    T& Item(
        const std::string& name, Setup setup = [](T&) {}) {
        T& item = engine.GetScene().CreateObject(name).template AddComponent<T>();
        item.nameRus = name;
        item.types = item.Class().Name();
        setup(item);
        backend.Step();
        return item;
    }

    // The sounds asked for since the log was last cleared, in order.
    std::vector<std::string> Sounds() const;
    // Open windows made from the template of this name (copies keep the template's name).
    std::vector<Message*> Windows(const std::string& templateName);
    // Answers the open yes/no window (deleting and dismantling ask first); false when none is open.
    bool Answer(bool yes);
    // Taps the button through its click, as the pointer would.
    static void Press(const engine::Ref<engine::Button>& button) { button->Click(); }

    engine::Log::Capture log;
    engine::Engine engine;
    engine::HeadlessBackend backend{engine};
    RecordGuard record;
    Messager* factory = nullptr;
};
