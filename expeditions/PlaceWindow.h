#pragma once
// The window of one place on the map: its description, the time away, each hazard as an icon with the
// health it would cost with what is worn now, the cartridges the fights would take, and the way to go.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "windows/Message.h"

struct Place;
class ExpeditionMap;

class PlaceWindow : public Message {
public:
    // One cell per hazard kind, named after its data file key, each with an "Icon" and a "Cost" label.
    engine::Ref<engine::SceneObject> hazards;
    engine::Ref<engine::Button> goButton;

    // Fills the window for place `index` of the map's book; "Идти" sends the hero there and closes it.
    void Show(const Place& place, int index, ExpeditionMap& map);

    static void Describe(engine::ClassDescription<PlaceWindow>& d);

private:
    void ShowHazards(const Place& place);
};
