#pragma once
// A tab button: closes every page of its group, dims the other buttons, darkens its own and opens
// its page.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ClassDescription.h"

class OpenTable : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> allButtons;
    std::vector<engine::Ref<engine::SceneObject>> closesTabs;

    void OpenTab_(engine::SceneObject* openTab);

    static void Describe(engine::ClassDescription<OpenTable>& d);
};
