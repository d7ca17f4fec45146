#pragma once
// The report of one expedition: the time away, the health each hazard and the fights took, the
// cartridges spent, the wear, the experience, and the items found as icons with their names.
#include <cstddef>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "expeditions/ExpeditionReport.h"
#include "windows/Message.h"

struct Place;

class ReportWindow : public Message {
public:
    // Item cells ("Item1", "Item2", ...), each with an "Icon" and a "Name", four to a row sideways (so a
    // short screen keeps room for the close button) and two upright; rows that no item fills take no
    // room. Turning the screen lays them out again.
    engine::Ref<engine::SceneObject> items;

    void Show(const Place& place, const ExpeditionReport& report);
    void OnFrame() override;

    static void Describe(engine::ClassDescription<ReportWindow>& d);

private:
    void PlaceCells(bool upright);

    std::size_t shown_ = 0;
    int upright_ = -1;  // how the cells were last placed: -1 not yet
};
