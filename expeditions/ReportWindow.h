#pragma once
// The report of one expedition: the time away, the health each hazard and the fights took, the
// cartridges spent, the wear, the experience, and the items found as icons with their names. The window
// keeps clear of the top bar and fits the screen below it: where a short screen has no room for a cell
// per find, the last cell it has room for counts the rest ("и ещё 3" / "and 3 more").
#include <cstddef>
#include <utility>
#include <vector>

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
    // What the window must not cover (the top bar, whose readings stay in sight); none: the screen's top.
    engine::Ref<engine::SceneObject> topBar;

    void Show(const Place& place, const ExpeditionReport& report);
    void OnFrame() override;

    static void Describe(engine::ClassDescription<ReportWindow>& d);

private:
    struct Article {
        ExpeditionReport::Found found;
        int count;
    };
    // The screen below the top bar, in the window's canvas units: its top and bottom.
    std::pair<float, float> Room() const;
    // How many items were found, counted by the piece.
    int Found() const;
    // Shows `shown` cells, the last one counting the rest when that is not every article.
    void FillCells(std::size_t shown);
    void PlaceCells(bool upright);

    std::vector<Article> articles_;
    std::size_t shown_ = 0;
    int upright_ = -1;  // how the cells were last placed: -1 not yet
    // The room between the window's parts and the text's size as the template gives them; -1 not read yet.
    float spacing_ = -1;
    float fontSize_ = -1;
};
