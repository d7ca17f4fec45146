#pragma once
// The places of the wasteland on the map page: one thumb-sized marker per place of the book, kept on
// its point of the map picture at every zoom and pushed apart where the picture is too small for them
// to stand side by side. A marker opens its place's window; going there resolves the expedition at
// once, saves the whole game in one commit and shows the report.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/reflect/ClassDescription.h"
#include "expeditions/ExpeditionReport.h"
#include "expeditions/PlaceBook.h"

class Map;
class PlaceWindow;
class ReportWindow;
class ItemStorage;
class PlayerData;

class ExpeditionMap : public engine::Component {
public:
    // The saved key of the last expedition's seed and place, written before it is resolved.
    static constexpr const char* kSeedKey = "Expedition";
    // Markers stand at least this far apart on either axis (a 64-unit marker and the 12 a thumb needs
    // between two controls), their centres inside these bounds of the page: a marker's top under its
    // header (which ends at -106), its bottom above the frame's rim, left of the zoom buttons.
    static constexpr float kMarkerGap = 76;
    static constexpr engine::Vec2 kBoundsMin{-196, -70};
    static constexpr engine::Vec2 kBoundsMax{94, 106};

    engine::Ref<Map> zoom;
    engine::Ref<engine::SceneObject> markers;  // the markers' parent, in the map picture's frame
    engine::Ref<engine::SceneObject> markerTemplate;
    engine::Ref<PlaceWindow> placeWindow;
    engine::Ref<ReportWindow> reportWindow;
    engine::Ref<ItemStorage> storage;
    engine::Ref<PlayerData> hero;
    engine::Ref<engine::SceneObject> topBar;  // what the report keeps clear of

    const PlaceBook& Book() const { return book_; }
    // How many trips this map has sent the hero on, and the report of the last one.
    int Trips() const { return trips_; }
    const ExpeditionReport& LastReport() const { return lastReport_; }
    void OpenPlace(int index);
    // Sends the hero to place `index` with a seed drawn now.
    void Go(int index);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Points moved apart until no two are closer than `gap` on both axes, then kept inside the bounds.
    static void Spread(std::vector<engine::Vec2>& points, float gap, engine::Vec2 lo, engine::Vec2 hi);

    static void Describe(engine::ClassDescription<ExpeditionMap>& d);

private:
    void MakeMarkers();
    void LayOut();

    PlaceBook book_;
    int trips_ = 0;
    ExpeditionReport lastReport_;
    std::vector<engine::Ref<engine::SceneObject>> markers_;
    float laidOutScale_ = -1;
};
