#pragma once
// Window templates as the scenes make them, for tests that build their own scene: the window on a
// canvas of its own, with its four labels (Title, Text, Quality, Information) holding the texts the
// template gives them, and the picture of an item's window.
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "windows/ItemMessage.h"

class WindowTemplate {
public:
    template <class W>
    static W& Make(engine::Scene& scene, const std::string& name, const std::string& quality = "",
                   const std::string& information = "") {
        engine::SceneObject& root = scene.CreateTemplate(name);
        root.AddComponent<engine::Canvas>();
        W& window = root.AddComponent<W>();
        window.nameText = Label(root, "Title");
        window.descText = Label(root, "Text");
        window.qualityText = Label(root, "Quality", quality);
        window.information = Label(root, "Information", information);
        if constexpr (std::is_base_of_v<ItemMessage, W>)
            window.image =
                engine::Ref<engine::Image>(root.CreateChild("Picture").AddComponent<engine::Image>());
        return window;
    }

    // A child of `parent` with a label showing `text`.
    static engine::Ref<engine::Label> Label(engine::SceneObject& parent, const std::string& name,
                                            const std::string& text = "");
};
