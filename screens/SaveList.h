#pragma once
// The start screen's "Загрузить" panel: the saved generations, newest first, a page of rows at a time,
// each with its time, the hero's level and money. A tap on a row asks first, then makes that
// generation the live save and plays it. A damaged generation is shown as damaged and does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ClassDescription.h"
#include "engine/ui/Label.h"
#include "state/SaveGenerations.h"

class SaveList : public engine::Component {
public:
    // The row controls, each with its text on a child "Caption"; unused rows are hidden.
    std::vector<engine::Ref<engine::SceneObject>> rows;
    engine::Ref<engine::SceneObject> previous;
    engine::Ref<engine::SceneObject> next;
    // What the panel has to say: no saves yet, or why a load was refused.
    engine::Ref<engine::Label> status;

    // A row's text: "День · 25.12 14:03 · ур. 3 · 2 000 000₽", or the time and that it is damaged.
    static std::string RowText(const SaveGenerations::Entry& entry, const std::string& language);

    void Choose(int row);
    void NextPage();
    void PreviousPage();

    void OnEnable() override;

    static void Describe(engine::ClassDescription<SaveList>& d);

private:
    void Refresh();
    void Show();
    void Play(std::int64_t id);

    std::vector<SaveGenerations::Entry> entries_;
    int page_ = 0;
};
