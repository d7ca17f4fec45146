#pragma once
// The zoomable map: the zoom level is a whole number kept between mn_zoom and mx_zoom, and the map
// picture's scale follows it on every change through ChangeScale.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/ClassDescription.h"

class Map : public engine::Component {
public:
    engine::Ref<engine::SceneObject> map;
    int mn_zoom = 0;
    int mx_zoom = 0;

    int Scale() const { return scale; }
    // Stores the level limited to the zoom range; the picture keeps its scale.
    void Scale(int value);
    void ChangeScale(int s);

    static void Describe(engine::ClassDescription<Map>& d);

private:
    int Limited(int value) const;

    int scale = 0;
};
