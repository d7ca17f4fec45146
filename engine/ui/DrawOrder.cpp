#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <utility>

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
    // The visited object's ancestors with their canvases: objects come parents first, so a canvas is
    // passed down rather than looked up through every ancestor again.
    std::vector<std::pair<const SceneObject*, Canvas*>> chain;
    engine.ForEachLiveObject([&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        while (!chain.empty() && chain.back().first != o.Parent())
            chain.pop_back();
        Canvas* own = o.GetComponent<Canvas>();
        Canvas* canvas = own ? own : chain.empty() ? nullptr : chain.back().second;
        chain.emplace_back(&o, canvas);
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
