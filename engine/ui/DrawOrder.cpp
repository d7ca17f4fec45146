#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::vector<DrawOrder::Entry> DrawOrder::Collect(const Engine& engine) {
    struct Group {
        Canvas* canvas;
        std::vector<Entry> entries;
    };
    // Groups in the hierarchy order of their first object, which is the canvas's own object.
    std::vector<Group> groups;
    engine.ForEachLiveObject([&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        Canvas* canvas = Canvas::Of(o);
        if (canvas && !canvas->Enabled()) return;
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.canvas == canvas; });
        if (it == groups.end()) it = groups.insert(groups.end(), Group{canvas, {}});
        it->entries.push_back(Entry{&o, canvas});
    });
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        const int oa = a.canvas ? a.canvas->sortingOrder : 0;
        const int ob = b.canvas ? b.canvas->sortingOrder : 0;
        if (oa != ob) return oa < ob;
        return !a.canvas && b.canvas;
    });
    std::vector<Entry> out;
    for (const auto& g : groups)
        out.insert(out.end(), g.entries.begin(), g.entries.end());
    return out;
}

}  // namespace engine
