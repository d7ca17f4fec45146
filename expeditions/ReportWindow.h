#pragma once
// The report of one expedition: the time away, the health each hazard and the fights took, the
// cartridges spent, the wear, the experience, and the items found as icons with their names.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "expeditions/ExpeditionReport.h"
#include "windows/Message.h"

struct Place;

class ReportWindow : public Message {
public:
    // Item cells ("Item1", "Item2", ...), each with an "Icon" and a "Name", two to a row; rows that no
    // item fills take no room.
    engine::Ref<engine::SceneObject> items;

    void Show(const Place& place, const ExpeditionReport& report);

    static void Describe(engine::ClassDescription<ReportWindow>& d);
};
